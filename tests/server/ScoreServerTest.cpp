/*
 * Runs the score server end to end over HTTP on the loopback address. A fixture builds a temporary
 * SQLite store, a ScoreService and an HttpScoreServer that share one clock the test turns, serves
 * on its own thread, and sends requests through an httplib client. Tests submit payloads built by
 * ScorePayload, then check each reply's status and body, what the store holds, the HTML table and
 * the request log. Moving the clock with advance lets them cross token lifetimes and rate-limit
 * windows without waiting.
 */
#include "online/ScorePayload.h"
#include "server/HttpScoreServer.h"
#include "server/ScoreService.h"
#include "server/SqliteScoreStore.h"
#include "tests/server/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ScorePayload::BuildPayload;
using ScorePayload::EncodePayload;

// The three queries the game sends: one for a token, one for a submission with its encoded payload
// appended after inf=, and one for the world table page.
const std::string TokenQuery = "/cgi/version.pl?version&prg=Brontovar";
const std::string SubmitQuery = "/cgi/version.pl?hs&prg=Brontovar&inf=";
const std::string TableQuery = "/cgi/version.pl?prg=Brontovar&show&type=0";

// The payload of a good submission before its padding, with one part changed to make it bad.
std::string Payload(const std::string& Token, std::string_view From = {},
                    std::string_view To = {}) {
    // Starts from a good payload and strips its trailing padding, so that a replaced part can
    // change the length before the padding is added back.
    std::string text = BuildPayload("Ace", 1234, Token, "Pilot");
    text.erase(text.find_last_not_of(ScorePayload::Padding) + 1);
    // From must occur in the text; std::string::find would return npos otherwise and replace would
    // throw.
    if (!From.empty())
        text.replace(text.find(From), From.size(), To);
    // Pads back up to a multiple of PaddingGroup, so only the replaced part makes the payload bad.
    while (text.size() % ScorePayload::PaddingGroup != 0)
        text += ScorePayload::Padding;
    return text;
}

// A server on a free port of this machine with a database of its own and a clock the test turns.
class ScoreServerTest : public ::testing::Test {
  protected:
    // Joins the serving thread before its std::thread member is destroyed, since destroying a
    // joinable std::thread calls std::terminate.
    ~ScoreServerTest() override { stop(); }

    void stop() {
        Http.stop();
        if (Serving.joinable())
            Serving.join();
    }
    // Only moves the clock that Now reads, so expiry and rate windows pass at once.
    void advance(std::chrono::seconds By) { Seconds += By.count(); }

    httplib::Result get(const std::string& Target) { return Client.Get(Target.c_str()); }
    // Fetches a fresh token through the server, which also counts as a request for the rate limit.
    std::string token() { return ScorePayload::TokenFromReply(get(TokenQuery)->body); }
    httplib::Result submit(std::string_view Payload) {
        return get(SubmitQuery + EncodePayload(Payload));
    }
    std::string table() { return get(TableQuery)->body; }

    TempFolder Folder;
    // Members are built in declaration order, and each one below uses those above it: the store
    // lives in the folder, and the service and server share the store and the clock.
    SqliteScoreStore Store{Folder.Path / "scores.db"};
    std::atomic<int64_t> Seconds{1'800'000'000};
    // Seconds is atomic because the server thread reads the clock while the test thread advances
    // it.
    Clock Now = [this] { return std::chrono::sys_seconds(std::chrono::seconds(Seconds.load())); };
    ScoreService Service{Store, Now};
    std::ostringstream Log, Errors;
    HttpScoreServer Http{Service, Now, Log, Errors};
    // Port 0 lets the system pick a free port, and bind returns the port it picked.
    uint16_t Port = Http.bind("127.0.0.1", 0);
    // Declared after Port, so the server listens only once bind has succeeded; the client below
    // connects to that port.
    std::thread Serving{[this] { Http.listen(); }};
    httplib::Client Client{"127.0.0.1", Port};
};

TEST_F(ScoreServerTest, ATokenedSubmissionIsStoredAsSentAndShownOnTheWorldTable) {
    const auto reply = get(TokenQuery);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // The token reply has five bar-separated fields after OK: a version, the program, a number and
    // a 20-character token, with a closing bar.
    const std::regex versionReply("OK\\|[0-9.]+\\|Brontovar\\|([0-9]+)\\|[A-Za-z0-9]{20}\\|");
    std::smatch fields;
    ASSERT_TRUE(std::regex_match(reply->body, fields, versionReply)) << reply->body;
    // The number field is the token's lifetime in seconds.
    EXPECT_EQ(std::stoll(fields[1].str()), std::chrono::seconds(TokenLifetime).count());

    // Bars and equals signs in names do not confuse the fields around them.
    const auto stored = submit(
        BuildPayload("Ace|score=9", 1234, ScorePayload::TokenFromReply(reply->body), "a=b|"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, 200);
    EXPECT_EQ(stored->body, "OK");

    // Reads the store directly to see exactly what was kept, bars and equals signs included.
    const auto best = Store.bestScores(10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].Name, "Ace|score=9");
    EXPECT_EQ(best[0].Score, 1234);
    EXPECT_EQ(best[0].PlayerName, "a=b|");
    EXPECT_EQ(best[0].Address, "127.0.0.1");
    // The submission time comes from the test clock, not from the system time.
    EXPECT_EQ(best[0].SubmittedAt.time_since_epoch().count(), Seconds.load());

    const auto page = get(TableQuery);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page->body.find("<td>Ace|score=9</td><td class=\"number\">1234</td>"),
              std::string::npos);

    // Stopping joins the server thread, so it has finished writing the log before the log is read.
    stop();
    // Each log line carries the client address, the method, the path without its query and the
    // status.
    EXPECT_NE(Log.str().find(" 127.0.0.1 GET /cgi/version.pl 200\n"), std::string::npos)
        << Log.str();
}

TEST_F(ScoreServerTest, EveryBadRequestIsRefusedWithItsReasonAndStoresNothing) {
    const struct {
        const char* What;
        std::function<std::string(const std::string& Token)> Target;
        int Status;
        std::string Reason;
    } requests[] = {
        {"other path", [](auto&) { return "/cgi/other.pl"; }, 404, "not found"},
        {"no query", [](auto&) { return "/cgi/version.pl"; }, 400, "malformed query"},
        {"empty key", [](auto&) { return TokenQuery + "&"; }, 400, "malformed query"},
        {"other program", [](auto&) { return "/cgi/version.pl?version&prg=Other"; }, 400,
         "the query is not for Brontovar"},
        {"repeated key", [](auto&) { return TokenQuery + "&version"; }, 400,
         "a query key appears twice"},
        {"extra key", [](auto&) { return TokenQuery + "&x=1"; }, 400,
         "not a query this script answers"},
        {"flag with a value", [](auto&) { return "/cgi/version.pl?version=1&prg=Brontovar"; }, 400,
         "not a query this script answers"},
        {"no payload", [](auto&) { return SubmitQuery; }, 400, "not a query this script answers"},
        {"oversized query", [](auto&) { return SubmitQuery + std::string(600, 'A'); }, 414,
         "query too long"},
        {"letter outside the alphabet",
         [](auto& t) { return SubmitQuery + EncodePayload(Payload(t)) + "O"; }, 400,
         "payload is not in the score alphabet"},
        {"impossible length", [](auto&) { return SubmitQuery + "A"; }, 400,
         "payload is not in the score alphabet"},
        {"no padding", [](auto& t) { return SubmitQuery + EncodePayload(Payload(t) + "|z="); }, 400,
         "payload is not padded"},
        {"too much padding",
         [](auto& t) { return SubmitQuery + EncodePayload(Payload(t) + "00000"); }, 400,
         "malformed payload"},
    };
    // A good payload with one part changed; "TOKEN" stands for the request's own token.
    const struct {
        const char* What;
        std::string From, To;
        int Status;
        std::string Reason;
    } payloads[] = {
        {"no end field", "|z=", "", 400, "malformed payload"},
        {"no score field", "|score=", "|points=", 400, "malformed payload"},
        {"fields copied into a name", "Ace", "A|score=1|key=B|p=TOKEN|add=", 400,
         "ambiguous payload"},
        {"other type", "type=0", "type=1", 400, "unknown table type"},
        {"wrong key", "key=B", "key=C", 400, "wrong key letter"},
        {"negative score", "score=1234", "score=-1", 400, "bad score"},
        {"score with a sign", "score=1234", "score=+1", 400, "bad score"},
        {"leading zero", "score=1234", "score=01", 400, "bad score"},
        {"score too large", "score=1234", "score=2147483648", 400, "bad score"},
        {"empty score", "score=1234", "score=", 400, "bad score"},
        {"name too long", "Ace", std::string(13, 'N'), 400, "name too long"},
        {"player name too long", "Pilot", std::string(13, 'P'), 400, "name too long"},
        {"control byte in a name", "Ace", "A\tB", 400, "control character in a name"},
        {"delete byte in a name", "Pilot", "P\x7F", 400, "control character in a name"},
        {"unknown token", "p=TOKEN", "p=Unknown", 403, "unknown, used or expired token"},
        {"no token", "p=TOKEN", "p=", 403, "unknown, used or expired token"},
    };
    const auto check = [&](const char* What, const std::string& Target, int Status,
                           const std::string& Reason) {
        SCOPED_TRACE(What);
        const auto reply = get(Target);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, Status);
        EXPECT_EQ(reply->body, "ERROR|" + Reason);
        // Rate limiting would otherwise answer 429 before the reason under test is ever reached.
        advance(1min); // each request with the rate limit's window to itself
    };
    // Every case is given a new token, including those whose target ignores it.
    for (const auto& r : requests)
        check(r.What, r.Target(token()), r.Status, r.Reason);
    // Puts the request's real token in place of the first TOKEN, so both sides of a replacement
    // match the payload actually built.
    const auto withToken = [](std::string Text, const std::string& Token) {
        if (const auto at = Text.find("TOKEN"); at != std::string::npos)
            Text.replace(at, 5, Token);
        return Text;
    };
    for (const auto& p : payloads) {
        const std::string t = token();
        check(p.What,
              SubmitQuery + EncodePayload(Payload(t, withToken(p.From, t), withToken(p.To, t))),
              p.Status, p.Reason);
    }
    // After every refusal the store is still empty.
    EXPECT_TRUE(Store.bestScores(1000).empty());
    // Confirms the refusals left the server able to take a good submission.
    EXPECT_EQ(submit(Payload(token()))->status, 200) << "the server still takes a good one";
}

TEST_F(ScoreServerTest, ATokenServesOneSubmissionBeforeItExpires) {
    const std::string used = token();
    EXPECT_EQ(submit(Payload(used))->status, 200);
    // A token is consumed by its submission, so sending it a second time is refused with 403.
    EXPECT_EQ(submit(Payload(used))->status, 403);

    const std::string inTime = token();
    const std::string late = token();
    // Both tokens were issued at the same moment; inTime is used one second before its lifetime
    // ends, and late exactly when it ends, which is already too late.
    advance(TokenLifetime - 1s);
    EXPECT_EQ(submit(Payload(inTime))->status, 200);
    advance(1s);
    EXPECT_EQ(submit(Payload(late))->status, 403);
    // Only the two submissions that got 200 were stored.
    EXPECT_EQ(Store.bestScores(1000).size(), 2u);
}

TEST_F(ScoreServerTest, AnAddressThatAsksTooOftenWaitsForTheNextMinute) {
    // Bad submissions count against the limit too: RequestsPerMinute token requests and as many
    // bad submissions are all answered.
    for (std::size_t i = 0; i < RequestsPerMinute; ++i) {
        EXPECT_EQ(get(TokenQuery)->status, 200);
        EXPECT_EQ(submit("bad")->status, 400);
    }
    // The next request of either kind is refused with 429, while the table stays outside the
    // limit.
    EXPECT_EQ(get(TokenQuery)->status, 429);
    EXPECT_EQ(submit("bad")->status, 429);
    EXPECT_EQ(get(TableQuery)->status, 200) << "the table is not limited";
    // Fifty-nine seconds later the address is still refused; at sixty the window has passed and a
    // token request and a good submission both go through.
    advance(59s);
    EXPECT_EQ(submit("bad")->status, 429);
    advance(1s);
    EXPECT_EQ(submit(Payload(token()))->status, 200);
}

// Names are stored as the game's bytes and shown as UTF-8 text, never as markup.
TEST_F(ScoreServerTest, NamesAreStoredAsSentAndShownEscapedInUtf8) {
    // Each stored name must come back byte for byte, while the page shows it escaped and
    // converted: the byte E9 becomes the UTF-8 bytes C3 A9, 80 becomes the three bytes of the euro
    // sign, and 81, which has no character in this mapping, becomes a question mark.
    const struct {
        std::string Name;
        std::string Shown;
    } cases[] = {
        {"<b>R&D</b>", "<td>&lt;b&gt;R&amp;D&lt;/b&gt;</td>"},
        {"Ren\xE9 \"'", "<td>Ren\xC3\xA9 &quot;&#39;</td>"},
        {"\x80 \x81", "<td>\xE2\x82\xAC ?</td>"},
    };
    for (const auto& c : cases)
        ASSERT_EQ(submit(BuildPayload(c.Name, 1, token(), ""))->status, 200) << c.Name;
    const std::string page = table();
    std::vector<std::string> stored;
    for (const StoredScore& score : Store.bestScores(10))
        stored.push_back(score.Name);
    for (const auto& c : cases) {
        EXPECT_NE(page.find(c.Shown), std::string::npos) << c.Shown;
        EXPECT_NE(std::find(stored.begin(), stored.end(), c.Name), stored.end()) << c.Name;
    }
    // No raw tag from any name reaches the page.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

TEST_F(ScoreServerTest, TheWorldTableShowsTheBestHundredHighestFirst) {
    std::vector<int32_t> scores;
    // 37 shares no factor with 105, so i * 37 % 105 visits each of 0 to 104 once, giving 105
    // distinct scores from 0 to 1040 in steps of 10, in scrambled order.
    for (int32_t i = 0; i < 105; ++i) {
        scores.push_back((i * 37) % 105 * 10);
        const std::string token = std::to_string(i) + "t";
        // Tokens and scores go straight into the store, bypassing HTTP and its rate limit.
        Store.addToken(token, Now(), Now() + TokenLifetime);
        ASSERT_TRUE(Store.addScore({"n", scores.back(), "", Now(), "x"}, token, Now()));
    }
    // Sorting through reverse iterators orders the scores from highest to lowest; the top 100 then
    // run from 1040 down to 50.
    std::sort(scores.rbegin(), scores.rend());
    scores.resize(100);

    const std::string page = table();
    const std::regex row("<tr><td class=\"number\">([0-9]+)</td><td>n</td>"
                         "<td class=\"number\">([0-9]+)</td></tr>");
    std::vector<int32_t> shown;
    int rank = 0;
    for (auto at = std::sregex_iterator(page.begin(), page.end(), row);
         at != std::sregex_iterator(); ++at) {
        // The rank column must count 1, 2, 3 and onward down the rows.
        EXPECT_EQ(std::stoi((*at)[1]), ++rank);
        shown.push_back(std::stoi((*at)[2]));
    }
    EXPECT_EQ(shown, scores);
}

TEST_F(ScoreServerTest, TheHomePageSaysWhatTheGameIsAndLinksToTheWorldTable) {
    const auto home = get("/");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->status, 200);
    EXPECT_NE(home->body.find("arcade shooter"), std::string::npos);
    EXPECT_NE(home->body.find("href=\"/cgi/version.pl?prg=Brontovar&amp;show&amp;type=0\""),
              std::string::npos);
    // The table page links back to the home page.
    EXPECT_NE(table().find("href=\"/\""), std::string::npos);
}

// A stop that comes before listen must make listen return, and return true, instead of serving
// forever.
TEST(HttpScoreServer, AStopBeforeServingBeginsEndsTheServing) {
    const TempFolder folder;
    SqliteScoreStore store(folder.Path / "scores.db");
    ScoreService service(store, SystemTime);
    std::ostringstream log;
    HttpScoreServer http(service, SystemTime, log, log);
    ASSERT_NE(http.bind("127.0.0.1", 0), 0);
    http.stop();
    EXPECT_TRUE(http.listen());
}

} // namespace
