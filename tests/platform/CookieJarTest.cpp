/*
 * Tests the cookie jar, which keeps Set-Cookie headers per host and target and builds the Cookie
 * header for later requests. It also tests the date reader the jar is given. Each jar takes a
 * function from an Expires text to a time, so the tests swap in TestDate and check expiry against
 * a fixed Now without real dates. A table sets headers on a fresh jar and then asks what each host
 * and target would be sent. Two further tests cover expiry over time, the capacity limit, and
 * dates too far for the clock.
 */
#include "platform/net/CookieJar.h"
#include "platform/net/CookieDate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::CookieJar;
using Clock = CookieJar::Clock;
using namespace std::string_literals;

// A fixed instant, so every expiry check compares against the same time and no test depends on the
// real clock.
const Clock::time_point Now = Clock::from_time_t(1'700'000'000);

// Dates as the tests write them: "past" and "future", nothing else is a date.
std::optional<Clock::time_point> TestDate(const std::string& date) {
    // Gives an hour either side of Now. Any other text is unreadable, which the jar treats as no
    // limit.
    if (date == "past")
        return Now - std::chrono::hours(1);
    if (date == "future")
        return Now + std::chrono::hours(1);
    return std::nullopt;
}

// One Set-Cookie header and the request it came on; most cases leave the host and target at these
// defaults.
struct Set {
    std::string header;
    std::string host = "scores.example";
    std::string target = "/cgi/version.pl?version";
};

// One later request and the exact Cookie header it should get, which is empty for none.
struct Sent {
    std::string host;
    std::string target;
    std::string cookies;
};

TEST(CookieJar, KeepsWhatServersSetAndSendsItWhereItBelongs) {
    struct Case {
        const char* what;
        std::vector<Set> set;
        std::vector<Sent> sent;
    };
    // With the default target, the first case's cookie belongs to /cgi. It goes to /cgi and to
    // paths under /cgi/, but not to / and not to /cgiother, which only shares the letters. Where
    // two paths match, the longer comes first, as deep=d comes before root=r.
    const Case cases[] = {
        {"a cookie without a path belongs to the folder that set it",
         {{"a=1"}},
         {{"scores.example", "/cgi/other.pl?x", "a=1"},
          {"scores.example", "/cgi", "a=1"},
          {"scores.example", "/", ""},
          {"scores.example", "/cgiother", ""}}},
        {"a path of its own, the longer path first, blanks trimmed",
         {{" root = r ; Path=/"}, {"deep=d; path=/cgi/"}},
         {{"scores.example", "/cgi/version.pl", "deep=d; root=r"},
          {"scores.example", "/index.html", "root=r"}}},
        {"set again: the new value, in the old one's place",
         {{"a=1; Path=/"}, {"b=2; Path=/"}, {"a=3; Path=/"}},
         {{"scores.example", "/", "a=3; b=2"}}},
        {"taken back by Max-Age, by a past date, or by a negative age",
         {{"a=1; Path=/"},
          {"b=2; Path=/"},
          {"c=3; Path=/"},
          {"a=x; Path=/; Max-Age=0"},
          {"b=x; Path=/; Expires=past"},
          {"c=x; Path=/; max-age=-5"}},
         {{"scores.example", "/", ""}}},
        {"Max-Age outweighs Expires; an unreadable age or date is no limit",
         {{"a=1; Path=/; Expires=past; Max-Age=60"},
          {"b=2; Path=/; Max-Age=soon"},
          {"c=3; Path=/; Expires=someday"},
          {"d=4; Path=/; Expires=future"}},
         {{"scores.example", "/", "a=1; b=2; c=3; d=4"}}},
        {"a host-only cookie stays with its host, whatever the case of its name",
         {{"a=1; Path=/", "Scores.Example"}},
         {{"scores.example", "/", "a=1"}, {"www.scores.example", "/", ""}}},
        {"a domain cookie reaches the names inside the domain",
         {{"a=1; Path=/; Domain=.Scores.Example", "www.scores.example"}},
         {{"scores.example", "/", "a=1"},
          {"x.www.scores.example", "/", "a=1"},
          {"otherscores.example", "/", ""}}},
        {"no cookies for somebody else, for secure connections, or without a name",
         {{"a=1; Path=/; Domain=elsewhere.example"},
          {"b=2; Path=/; Domain=www.scores.example"},
          {"c=3; Path=/; Domain=0.0.1", "127.0.0.1"},
          {"d=4; Path=/; Secure"},
          {"noequals; Path=/"},
          {"=5; Path=/"}},
         {{"scores.example", "/", ""},
          {"www.scores.example", "/", ""},
          {"elsewhere.example", "/", ""},
          {"127.0.0.1", "/", ""}}},
        {"an empty value is a value", {{"a=; Path=/"}}, {{"scores.example", "/", "a="}}},
        {"control bytes, which would break or add lines in our request, lose the whole cookie",
         {{"a=1; Path=/"},
          {"a=2\rX-Evil: 1; Path=/"},
          {"b=2; Path=/\0"s},
          {"c=\x7F; Path=/"},
          {"t=\t1\t2; Path=/"}},
         {{"scores.example", "/", "a=1; t=1\t2"}}},
    };
    // Each case starts a new jar, so cookies never carry over between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CookieJar jar(TestDate);
        for (const Set& set : c.set)
            jar.take(set.header, set.host, set.target, Now);
        for (const Sent& sent : c.sent)
            EXPECT_EQ(jar.cookieHeader(sent.host, sent.target, Now), sent.cookies)
                << sent.host << sent.target;
    }
}

// A Max-Age of 10 set at Now is still sent at 9 seconds and gone at exactly 10, so the end instant
// counts as expired. The loop then takes MaxCookies plus one cookies, one past capacity: c0, the
// first of them, is dropped, while c1 and the last one stay.
TEST(CookieJar, ForgetsCookiesWhenTheyExpireAndTheOldestPastItsCapacity) {
    CookieJar jar(TestDate);
    jar.take("short=1; Path=/; Max-Age=10", "scores.example", "/", Now);
    EXPECT_EQ(jar.cookieHeader("scores.example", "/", Now + std::chrono::seconds(9)), "short=1");
    EXPECT_EQ(jar.cookieHeader("scores.example", "/", Now + std::chrono::seconds(10)), "");

    for (std::size_t k = 0; k <= CookieJar::MaxCookies; ++k)
        jar.take("c" + std::to_string(k) + "=1; Path=/", "scores.example", "/", Now);
    const std::string header = jar.cookieHeader("scores.example", "/", Now);
    EXPECT_EQ(header.find("c0="), std::string::npos);
    EXPECT_NE(header.find("c1="), std::string::npos);
    EXPECT_NE(header.find("c" + std::to_string(CookieJar::MaxCookies) + "="), std::string::npos);
}

// libcurl reads the dates; what the jar makes of them is ours. Years past 2262 are beyond the
// clock, and a cookie kept "for ever" with one was once taken for long expired.
TEST(CookieDate, ReadsSetCookieDatesAndKeepsFarOnesForEver) {
    using platform::readCookieDate;
    // readCookieDate parses the usual Set-Cookie date form and gives nullopt for text that is no
    // date.
    EXPECT_EQ(readCookieDate("Wed, 21 Oct 2015 07:28:00 GMT"), Clock::from_time_t(1'445'412'480));
    EXPECT_EQ(readCookieDate("no date"), std::nullopt);
    // Each far date is checked through a real jar some 200 years on, when the cookie must still be
    // sent.
    for (const char* far : {"Fri, 31 Dec 9999 23:59:59 GMT", "Wed, 21 Oct 4198 07:28:00 GMT"}) {
        CookieJar jar(readCookieDate);
        jar.take(std::string("sid=1; Expires=") + far, "scores.example", "/", Now);
        EXPECT_EQ(jar.cookieHeader("scores.example", "/", Now + std::chrono::hours(24 * 365 * 200)),
                  "sid=1")
            << far;
    }
}

} // namespace
