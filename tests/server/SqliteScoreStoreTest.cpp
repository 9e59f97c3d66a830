/*
 * Tests SqliteScoreStore against real database files in a temporary folder. They cover tokens,
 * which are added with an issue time and an expiry and consumed by addScore, the ranking returned
 * by bestScores, and refusal at open of files that are not its database. A store is reopened on
 * the same file to show what persists.
 */
#include "server/SqliteScoreStore.h"
#include "tests/server/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

const sys_seconds Start{seconds(1'800'000'000)};

// Reads the whole file as raw bytes, so it can be compared before and after an open that fails.
std::string Contents(const std::filesystem::path& File) {
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A score with an empty player name from the loopback address; callers choose the name, points and
// time.
StoredScore Score(std::string Name, int32_t Points, sys_seconds When) {
    return {std::move(Name), Points, "", When, "127.0.0.1"};
}

TEST(SqliteScoreStore, ResultsAndUnusedTokensSurviveARestart) {
    const TempFolder folder;
    const auto file = folder.Path / "scores.db";
    // The largest int32 score and a name with a non-ASCII byte and markup characters must survive
    // storage unchanged.
    const StoredScore kept{"Ren\xE9|<b>", 2147483647, "", Start, "192.0.2.7"};
    {
        SqliteScoreStore store(file);
        store.addToken("used", Start, Start + seconds(60));
        store.addToken("kept", Start, Start + seconds(60));
        ASSERT_TRUE(store.addScore(kept, "used", Start));
    }
    SqliteScoreStore store(file);
    const auto best = store.bestScores(10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].Name, kept.Name);
    EXPECT_EQ(best[0].Score, kept.Score);
    EXPECT_EQ(best[0].PlayerName, kept.PlayerName);
    EXPECT_EQ(best[0].SubmittedAt, kept.SubmittedAt);
    EXPECT_EQ(best[0].Address, kept.Address);
    // The used token stays consumed across the restart, while the unused one still accepts a
    // score.
    EXPECT_FALSE(store.addScore(kept, "used", Start));
    EXPECT_TRUE(store.addScore(kept, "kept", Start));
}

TEST(SqliteScoreStore, RanksHigherScoresFirstAndEqualScoresByTime) {
    const TempFolder folder;
    SqliteScoreStore store(folder.Path / "scores.db");
    const StoredScore scores[] = {Score("late", 50, Start + seconds(9)), Score("low", 10, Start),
                                  Score("high", 90, Start + seconds(5)),
                                  Score("early", 50, Start + seconds(1)),
                                  Score("middle", 50, Start + seconds(5))};
    for (const StoredScore& score : scores) {
        // Each score's name doubles as its token, so each addScore consumes its own token.
        store.addToken(score.Name, Start, Start + seconds(60));
        ASSERT_TRUE(store.addScore(score, score.Name, Start));
    }
    std::vector<std::string> names;
    for (const StoredScore& score : store.bestScores(4))
        names.push_back(score.Name);
    // Higher scores come first, and equal scores go in order of submission time, earliest first;
    // the limit of 4 drops "low".
    EXPECT_EQ(names, (std::vector<std::string>{"high", "early", "middle", "late"}));
}

TEST(SqliteScoreStore, TokensExpireAndAreForgottenWhenNewOnesAreMade) {
    const TempFolder folder;
    SqliteScoreStore store(folder.Path / "scores.db");
    store.addToken("first", Start, Start + seconds(60));
    store.addToken("second", Start, Start + seconds(60));
    // A token is no longer valid at the instant of its expiry: Start + 60 is refused.
    EXPECT_FALSE(store.addScore(Score("x", 1, Start), "first", Start + seconds(60)));
    store.addToken("third", Start + seconds(60), Start + seconds(120));
    // Adding "third" at Start + 60 purged the tokens that had expired by then, so "second" is
    // refused even when checked at Start.
    EXPECT_FALSE(store.addScore(Score("x", 1, Start), "second", Start));
    EXPECT_TRUE(store.addScore(Score("x", 1, Start), "third", Start + seconds(119)));
    EXPECT_EQ(store.bestScores(10).size(), 1u);
}

// A file that is not our database stops the server at start, and is not touched.
TEST(SqliteScoreStore, RefusesFilesThatAreNotItsDatabaseAndLeavesThemAsTheyWere) {
    const TempFolder folder;
    const auto garbage = folder.Path / "garbage.db";
    // The file is 3000 filler bytes followed by text, with no database header.
    std::ofstream(garbage, std::ios::binary) << std::string(3000, '\x5A') << "not a database";
    const auto foreign = folder.Path / "foreign.db";
    {
        // The second file is a valid SQLite database holding only a table of its own.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const struct {
        std::filesystem::path File;
        std::string Complaint;
    } cases[] = {{garbage, "not a database"}, {foreign, "another program"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string before = Contents(c.File);
        try {
            SqliteScoreStore store(c.File);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            const std::string message = error.what();
            // The error names both the file and what is wrong with it.
            EXPECT_NE(message.find(c.File.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.Complaint), std::string::npos) << message;
        }
        // Opening must neither change the file nor leave a write-ahead log beside it.
        EXPECT_EQ(Contents(c.File), before);
        EXPECT_FALSE(std::filesystem::exists(c.File.string() + "-wal"));
    }
}

} // namespace
