/*
 * Checks ParseServerAddress, which turns a score server URL into a host and port or refuses it. It
 * also checks that the built-in ScoreServer constant parses.
 */
#include "online/ServerAddress.h"
#include "online/ScoreServer.h"

#include <gtest/gtest.h>

namespace {

// Accepted: the http scheme in any case, a port from 1 to 65535, 80 when no port is given, and at
// most one trailing slash. Refused: other schemes, a missing host, an empty, zero, out-of-range or
// non-numeric port, a second colon, user info, a path, a query, blanks, CR LF and bracketed IPv6
// hosts.
TEST(ServerAddress, ReadsPlainHttpAddressesAndRefusesTheRest) {
    struct Case {
        const char* url;
        std::optional<TServerAddress> address;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8642", TServerAddress{"127.0.0.1", 8642}},
        {"http://scores.example", TServerAddress{"scores.example", 80}},
        {"HTTP://Scores-1.Example:80/", TServerAddress{"Scores-1.Example", 80}},
        {"http://h:65535", TServerAddress{"h", 65535}},
        {"http://h:1", TServerAddress{"h", 1}},
        {"", std::nullopt},
        {"http://", std::nullopt},
        {"http:///", std::nullopt},
        {"https://scores.example", std::nullopt},
        {"ftp://scores.example", std::nullopt},
        {"scores.example:8642", std::nullopt},
        {"http://scores.example:", std::nullopt},
        {"http://scores.example:0", std::nullopt},
        {"http://scores.example:65536", std::nullopt},
        {"http://scores.example:99999999999", std::nullopt},
        {"http://scores.example:-1", std::nullopt},
        {"http://scores.example:86a", std::nullopt},
        {"http://scores.example:80:81", std::nullopt},
        {"http://user@scores.example", std::nullopt},
        {"http://scores.example/scores", std::nullopt},
        {"http://scores.example//", std::nullopt},
        {"http://scores.example?x", std::nullopt},
        {"http://scores example", std::nullopt},
        {"http://scores.example\r\nX: 1", std::nullopt},
        {"http://[::1]:8642", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseServerAddress(c.url), c.address) << c.url;
}

// Guards the constant the game sends its requests to, so it can't be set to an address the parser
// would refuse.
TEST(ServerAddress, TheBuiltInScoreServerIsOneTheGameCanReach) {
    EXPECT_TRUE(ParseServerAddress(ScoreServer).has_value()) << ScoreServer;
}

} // namespace
