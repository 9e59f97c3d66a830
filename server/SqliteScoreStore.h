#pragma once

#include "ScoreStore.h"

#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;

// The score store as one SQLite file in write-ahead-log mode, made with its tables on first start.
// One connection serves every request thread in turn.
class SqliteScoreStore final : public ScoreStore {
  public:
    // Opens File, or makes it when it does not exist. Throws StoreError, leaving the file as it
    // was, when File is damaged, not a database, another program's database or not writable.
    explicit SqliteScoreStore(const std::filesystem::path& File);
    ~SqliteScoreStore() override;
    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    void addToken(std::string_view Token, std::chrono::sys_seconds Now,
                  std::chrono::sys_seconds ExpiresAt) override;
    bool addScore(const StoredScore& Score, std::string_view Token,
                  std::chrono::sys_seconds Now) override;
    std::vector<StoredScore> bestScores(std::size_t Count) override;

  private:
    struct Statements;

    std::mutex Lock;
    sqlite3* Db = nullptr;
    std::unique_ptr<Statements> Prepared;
};
