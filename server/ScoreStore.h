#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One result on the world table. Names are the bytes the game sent (code page 1252), kept as they
// came so that nothing is lost; pages convert them when they show them.
struct StoredScore {
    std::string Name;
    int32_t Score = 0;
    std::string PlayerName;
    std::chrono::sys_seconds SubmittedAt{};
    std::string Address;
};

// A store that cannot be opened or used; the message says what and where.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the server keeps results and the tokens it has handed out. Tokens live here rather than in
// one process's memory, so that several server processes can share one store.
class ScoreStore {
  public:
    virtual ~ScoreStore() = default;

    // Keeps a token until it is used or ExpiresAt has come; forgets tokens whose time is over at
    // Now.
    virtual void addToken(std::string_view Token, std::chrono::sys_seconds Now,
                          std::chrono::sys_seconds ExpiresAt) = 0;
    // Uses up the token and stores the score in one step. False, storing nothing, when the token
    // is unknown, already used or expired at Now.
    virtual bool addScore(const StoredScore& Score, std::string_view Token,
                          std::chrono::sys_seconds Now) = 0;
    // The best Count results, highest first; of equal scores the earlier one ranks higher.
    virtual std::vector<StoredScore> bestScores(std::size_t Count) = 0;
};
