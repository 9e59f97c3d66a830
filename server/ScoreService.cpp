/*
 * Routes each request by its path. For the score script, it checks the query's length, parses the
 * query and hands it to one of three handlers. Every refusal becomes an "ERROR|" reply with a 4xx
 * status. Tokens and submissions each have their own RateLimiter per address, and everything that
 * is stored goes through the ScoreStore.
 */
#include "ScoreService.h"

#include "Pages.h"
#include "ScoreQuery.h"
#include "Submission.h"
#include "Token.h"

namespace {

// A submission's query is under 200 characters; anything much longer is refused unread.
constexpr std::size_t MaxQueryLength = 512;
constexpr std::size_t WorldTableSize = 100;

constexpr std::string_view PlainText = "text/plain; charset=utf-8";
constexpr std::string_view Html = "text/html; charset=utf-8";

constexpr int BadRequest = 400;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int QueryTooLong = 414;
constexpr int TooManyRequests = 429;

Reply Refuse(int Status, std::string_view Reason) {
    return {Status, std::string(PlainText), "ERROR|" + std::string(Reason)};
}

} // namespace

ScoreService::ScoreService(ScoreStore& Scores, Clock Time)
    : Store(Scores), Now(std::move(Time)), Tokens(RequestsPerMinute, std::chrono::minutes(1)),
      Submissions(RequestsPerMinute, std::chrono::minutes(1)) {}

Reply ScoreService::answer(std::string_view Path, std::string_view Query,
                           std::string_view Address) {
    if (Path == "/")
        return {200, std::string(Html), HomePage()};
    if (Path != ScoreScriptPath)
        return Refuse(NotFound, "not found");
    // The length is checked before parsing, so an oversized query is turned away without being
    // split.
    if (Query.size() > MaxQueryLength)
        return Refuse(QueryTooLong, "query too long");
    const auto query = ReadScoreQuery(Query);
    if (const auto* refused = std::get_if<Refusal>(&query))
        return Refuse(BadRequest, refused->Reason);
    const auto& asked = std::get<ScoreQuery>(query);
    switch (asked.Kind) {
    case ScoreRequest::Version:
        return handOutToken(Address);
    case ScoreRequest::Submission:
        return submit(asked.Payload, Address);
    case ScoreRequest::Table:
        return worldTable();
    }
    // Reached only if Kind holds a value outside the enum, since the switch returns for each named
    // kind.
    return Refuse(BadRequest, "not a query this script answers");
}

Reply ScoreService::handOutToken(std::string_view Address) {
    const std::chrono::sys_seconds now = Now();
    // The rate check comes before a token is made, so a refused request adds nothing to the store.
    if (!Tokens.allow(Address, now))
        return Refuse(TooManyRequests, "too many requests; try again in a minute");
    const std::string token = NewToken();
    Store.addToken(token, now, now + TokenLifetime);
    // BRONTOVAR_VERSION must be a string literal to join "OK|" at compile time. The lifetime goes
    // out in seconds, so five minutes is sent as 300.
    return {200, std::string(PlainText),
            "OK|" BRONTOVAR_VERSION "|" + std::string(ProgramName) + "|" +
                std::to_string(std::chrono::seconds(TokenLifetime).count()) + "|" + token + "|"};
}

Reply ScoreService::submit(std::string_view Payload, std::string_view Address) {
    const std::chrono::sys_seconds now = Now();
    // Submissions are counted before the payload is read, so malformed ones also use up the
    // address's allowance for the minute.
    if (!Submissions.allow(Address, now))
        return Refuse(TooManyRequests, "too many submissions; try again in a minute");
    auto read = ReadSubmission(Payload);
    if (const auto* refused = std::get_if<Refusal>(&read))
        return Refuse(BadRequest, refused->Reason);
    auto& submission = std::get<Submission>(read);
    const StoredScore score{std::move(submission.Name), submission.Score,
                            std::move(submission.PlayerName), now, std::string(Address)};
    // The store uses the token and keeps the score in one step. A false return therefore means
    // nothing was kept, and the token is not spent by this call.
    if (!Store.addScore(score, submission.Token, now))
        return Refuse(Forbidden, "unknown, used or expired token");
    return {200, std::string(PlainText), "OK"};
}

Reply ScoreService::worldTable() {
    return {200, std::string(Html), WorldTablePage(Store.bestScores(WorldTableSize))};
}
