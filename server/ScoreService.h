#pragma once

#include "Clock.h"
#include "RateLimiter.h"
#include "ScoreStore.h"

#include <string>
#include <string_view>

// A game asks for its token just before it submits, so a few minutes are plenty.
inline constexpr std::chrono::minutes TokenLifetime{5};
// A person sends a result every few minutes at most; more tokens or more submissions than this
// from one address in a minute are a program's.
inline constexpr std::size_t RequestsPerMinute = 10;

// What the server sends back for one request.
struct Reply {
    int Status = 200;
    std::string ContentType;
    std::string Body;
};

// The score server without its transport: the home page, and on the score script the token
// handshake, submissions and the world table. Safe to call from several request threads.
//
// Replies on the script are plain text: "OK|<version>|Brontovar|<token lifetime in seconds>|
// <token>|" for a token, "OK" for a stored result, and "ERROR|<reason>" with a 4xx status for
// anything refused, which stores nothing.
class ScoreService {
  public:
    ScoreService(ScoreStore& Scores, Clock Time);

    // Path as requested without its query; Query the raw text after "?"; Address the client's.
    Reply answer(std::string_view Path, std::string_view Query, std::string_view Address);

  private:
    Reply handOutToken(std::string_view Address);
    Reply submit(std::string_view Payload, std::string_view Address);
    Reply worldTable();

    ScoreStore& Store;
    Clock Now;
    RateLimiter Tokens;
    RateLimiter Submissions;
};
