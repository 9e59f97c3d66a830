/*
 * Keeps scores and tokens in one SQLite file. The constructor opens the file, refuses one that is
 * read-only, foreign or damaged, switches it to write-ahead logging, creates the tables and then
 * prepares every statement once. Each public method holds the mutex for its whole run. The two
 * writing methods wrap their statements in a Transaction, so a throw in between rolls them back.
 */
#include "SqliteScoreStore.h"

#include <sqlite3.h>

namespace {

// Marks the file as ours, so that a database of another program given by mistake is refused
// rather than changed: the letters "BRNT".
constexpr int32_t ApplicationId = 0x42524E54;
// How long a request waits for another process's write to finish before it fails.
constexpr int BusyTimeoutMilliseconds = 5000;

// Each entry runs on its own, and IF NOT EXISTS lets the schema run again on every start. The
// index has the same key order as Best's ORDER BY.
constexpr std::string_view Schema[] = {
    "CREATE TABLE IF NOT EXISTS scores ("
    " id INTEGER PRIMARY KEY,"
    " name BLOB NOT NULL,"
    " score INTEGER NOT NULL,"
    " player_name BLOB NOT NULL,"
    " submitted_at INTEGER NOT NULL,"
    " address TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, submitted_at, id)",
    "CREATE TABLE IF NOT EXISTS tokens ("
    " token TEXT PRIMARY KEY,"
    " expires_at INTEGER NOT NULL) WITHOUT ROWID",
};

// sqlite3_open_v2 leaves the handle null only when it could not allocate one, and then there is no
// message to read.
std::string Failure(const std::string& Where, sqlite3* Db) {
    return Where + ": " + (Db ? sqlite3_errmsg(Db) : "out of memory");
}

// One prepared statement, stepped and reset for every use.
class Statement {
  public:
    Statement(sqlite3* Connection, std::string_view Sql) : Db(Connection) {
        // The length is passed, so the text need not be null-terminated. PERSISTENT tells SQLite
        // the statement is kept for many uses.
        if (sqlite3_prepare_v3(Connection, Sql.data(), static_cast<int>(Sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &S, nullptr) != SQLITE_OK)
            throw StoreError(Failure("preparing \"" + std::string(Sql) + "\"", Db));
    }
    ~Statement() { sqlite3_finalize(S); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int Index, int64_t Value) {
        check(sqlite3_bind_int64(S, Index, Value));
        return *this;
    }
    Statement& bindText(int Index, std::string_view Text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view may end before the
        // statement is stepped.
        check(sqlite3_bind_text(S, Index, Text.data(), static_cast<int>(Text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    // Bytes, not text: names are code page 1252 and must come back exactly as they went in. An
    // empty name is a zero-length blob, never NULL.
    Statement& bindBytes(int Index, std::string_view Bytes) {
        // An empty view's data may be null, and binding a null pointer as a blob would bind NULL
        // and break the NOT NULL columns.
        check(Bytes.empty() ? sqlite3_bind_zeroblob(S, Index, 0)
                            : sqlite3_bind_blob(S, Index, Bytes.data(),
                                                static_cast<int>(Bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }

    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(S);
        if (result == SQLITE_ROW)
            return true;
        if (result != SQLITE_DONE) {
            // The message is read before the reset, which may replace the connection's error
            // state. Resetting leaves the statement ready for the next call.
            const std::string message = Failure("database", Db);
            sqlite3_reset(S);
            throw StoreError(message);
        }
        return false;
    }
    // Runs a statement that gives no rows, or whose rows do not matter, and makes it ready again.
    void run() {
        // Steps until done and discards any rows. The reset then clears the bindings, so a later
        // use cannot pick up an old value.
        while (step()) {
        }
        reset();
    }
    void reset() {
        sqlite3_reset(S);
        sqlite3_clear_bindings(S);
    }

    int64_t integer(int Column) const { return sqlite3_column_int64(S, Column); }
    std::string bytes(int Column) const {
        const int size = sqlite3_column_bytes(S, Column);
        const auto* data = static_cast<const char*>(sqlite3_column_blob(S, Column));
        // A NULL or zero-length column gives an empty string, because the blob pointer may then be
        // null.
        return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
    }

  private:
    void check(int Result) {
        if (Result != SQLITE_OK)
            throw StoreError(Failure("database", Db));
    }

    sqlite3* Db;
    sqlite3_stmt* S = nullptr;
};

// The single value of a statement that gives one row.
int64_t QueryInteger(sqlite3* Db, std::string_view Sql) {
    Statement query(Db, Sql);
    // No row gives 0, which Prepare treats the same as an unset id or an empty schema.
    return query.step() ? query.integer(0) : 0;
}

std::string QueryBytes(sqlite3* Db, std::string_view Sql) {
    Statement query(Db, Sql);
    return query.step() ? query.bytes(0) : std::string();
}

} // namespace

// Built only after Prepare has made the tables, because preparing a statement on a missing table
// fails.
struct SqliteScoreStore::Statements {
    explicit Statements(sqlite3* Db)
        : Begin(Db, "BEGIN IMMEDIATE"), Commit(Db, "COMMIT"), Rollback(Db, "ROLLBACK"),
          ForgetExpiredTokens(Db, "DELETE FROM tokens WHERE expires_at <= ?1"),
          AddToken(Db, "INSERT INTO tokens (token, expires_at) VALUES (?1, ?2)"),
          UseToken(Db, "DELETE FROM tokens WHERE token = ?1 AND expires_at > ?2"),
          AddScore(Db, "INSERT INTO scores (name, score, player_name, submitted_at, address)"
                       " VALUES (?1, ?2, ?3, ?4, ?5)"),
          Best(Db, "SELECT name, score, player_name, submitted_at, address FROM scores"
                   " ORDER BY score DESC, submitted_at, id LIMIT ?1") {}

    Statement Begin, Commit, Rollback;
    Statement ForgetExpiredTokens, AddToken, UseToken, AddScore, Best;
};

namespace {

// Rolls back unless committed, so that a failure half-way stores nothing.
class Transaction {
  public:
    Transaction(Statement& Begin, Statement& Commit, Statement& Rollback)
        : Committing(Commit), RollingBack(Rollback) {
        // BEGIN IMMEDIATE takes the write lock at once. Another process's write therefore makes
        // this wait up to the busy timeout here, not fail part-way through.
        Begin.run();
    }
    ~Transaction() {
        if (Open) {
            try {
                RollingBack.run();
            } catch (const StoreError&) {
                // SQLite has already rolled back when the failure ended the transaction.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        Committing.run();
        // Open is cleared only after COMMIT succeeds, so a failed commit is still rolled back by
        // the destructor.
        Open = false;
    }

  private:
    Statement& Committing;
    Statement& RollingBack;
    bool Open = true;
};

// Refuses what is not ours before anything is written, then turns on the write-ahead log and
// makes the tables.
void Prepare(sqlite3* Db, const std::string& Name) {
    // A read-write open falls back to read-only on a write-protected file, and this catches that
    // before anything else is tried.
    if (sqlite3_db_readonly(Db, "main") == 1)
        throw StoreError(Name + ": cannot be written");
    int64_t id = 0;
    int64_t tables = 0;
    try {
        // These are the first reads of the file, so a file that is not a database fails here, and
        // it is reported as left untouched.
        id = QueryInteger(Db, "PRAGMA application_id");
        tables = QueryInteger(Db, "SELECT count(*) FROM sqlite_schema");
    } catch (const StoreError&) {
        throw StoreError(Failure(Name, Db) + "; left as it is");
    }
    // A newly created file has id 0 and no tables. A file with id 0 and, say, 3 tables is not
    // fresh and is refused below.
    const bool fresh = id == 0 && tables == 0;
    if (!fresh && id != ApplicationId)
        throw StoreError(Name + ": a database of another program, not a score database; left as "
                                "it is");
    // Runs before any write, so damage is reported while the file is still untouched.
    if (const std::string check = QueryBytes(Db, "PRAGMA quick_check"); check != "ok")
        throw StoreError(Name + ": damaged database (" + check + "); left as it is");
    if (QueryBytes(Db, "PRAGMA journal_mode = WAL") != "wal")
        throw StoreError(Name + ": cannot use a write-ahead log");

    Statement begin(Db, "BEGIN IMMEDIATE"), commit(Db, "COMMIT"), rollback(Db, "ROLLBACK");
    // The tables and the id are committed together. A first start that is cut short therefore
    // leaves a file that still counts as fresh on the next try.
    Transaction made(begin, commit, rollback);
    for (const std::string_view table : Schema)
        Statement(Db, table).run();
    if (fresh)
        Statement(Db, "PRAGMA application_id = " + std::to_string(ApplicationId)).run();
    made.commit();
}

} // namespace

SqliteScoreStore::SqliteScoreStore(const std::filesystem::path& File) {
    const std::string name = File.string();
    const int opened =
        sqlite3_open_v2(name.c_str(), &Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    try {
        if (opened != SQLITE_OK)
            throw StoreError(Failure(name, Db));
        sqlite3_busy_timeout(Db, BusyTimeoutMilliseconds);
        Prepare(Db, name);
        Prepared = std::make_unique<Statements>(Db);
    } catch (const StoreError&) {
        sqlite3_close(Db);
        throw;
    }
}

SqliteScoreStore::~SqliteScoreStore() {
    // The statements are finalized before the connection closes, because SQLite will not fully
    // close a connection that still has unfinalized statements.
    Prepared.reset();
    sqlite3_close(Db);
}

void SqliteScoreStore::addToken(std::string_view Token, std::chrono::sys_seconds Now,
                                std::chrono::sys_seconds ExpiresAt) {
    const std::lock_guard hold(Lock);
    Statements& s = *Prepared;
    Transaction adding(s.Begin, s.Commit, s.Rollback);
    // Expiry is inclusive: with Now at 1000, a token that expires at 1000 is deleted. The sweep
    // shares the insert's transaction.
    s.ForgetExpiredTokens.bind(1, Now.time_since_epoch().count()).run();
    // A token that is already present breaks the primary key. The insert then throws, and the
    // sweep is rolled back with it.
    s.AddToken.bindText(1, Token).bind(2, ExpiresAt.time_since_epoch().count()).run();
    adding.commit();
}

bool SqliteScoreStore::addScore(const StoredScore& Score, std::string_view Token,
                                std::chrono::sys_seconds Now) {
    const std::lock_guard hold(Lock);
    Statements& s = *Prepared;
    Transaction adding(s.Begin, s.Commit, s.Rollback);
    // Deletes only a token still valid at Now, the complement of the sweep. One changed row means
    // the token was there and is now spent. Zero rows means it was unknown, used or expired, and
    // returning false lets the destructor roll back.
    s.UseToken.bindText(1, Token).bind(2, Now.time_since_epoch().count()).run();
    if (sqlite3_changes(Db) != 1)
        return false;
    s.AddScore.bindBytes(1, Score.Name)
        .bind(2, Score.Score)
        .bindBytes(3, Score.PlayerName)
        .bind(4, Score.SubmittedAt.time_since_epoch().count())
        .bindText(5, Score.Address)
        .run();
    adding.commit();
    return true;
}

std::vector<StoredScore> SqliteScoreStore::bestScores(std::size_t Count) {
    const std::lock_guard hold(Lock);
    Statement& best = Prepared->Best;
    // The limit stays bound for the whole loop. Both exits reset the statement, which also clears
    // this binding.
    best.bind(1, static_cast<int64_t>(Count));
    std::vector<StoredScore> scores;
    try {
        while (best.step()) {
            StoredScore score;
            score.Name = best.bytes(0);
            score.Score = static_cast<int32_t>(best.integer(1));
            score.PlayerName = best.bytes(2);
            score.SubmittedAt = std::chrono::sys_seconds(std::chrono::seconds(best.integer(3)));
            score.Address = best.bytes(4);
            scores.push_back(std::move(score));
        }
    } catch (const StoreError&) {
        // step has already reset the statement on failure. This call also clears the bound limit,
        // so the next call starts clean.
        best.reset();
        throw;
    }
    best.reset();
    return scores;
}
