/*
 * Checks ReadOptions, which returns a variant that holds ServerOptions, a Refusal or HelpWanted.
 * Options are accepted both as "--name value" and as "--name=value", and any option left out keeps
 * its default.
 */
#include "server/ServerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ServerOptions, ReadsTheOptionsAndRefusesWhatItDoesNotKnow) {
    const ServerOptions defaults;
    const struct {
        std::vector<std::string_view> Args;
        std::string Address;
        uint16_t Port;
        std::string Database;
    } accepted[] = {
        {{}, defaults.Address, DefaultScoreServerPort, defaults.Database.string()},
        {{"--port", "9000", "--database", "x.db"}, defaults.Address, 9000, "x.db"},
        {{"--address=0.0.0.0", "--port=0"}, "0.0.0.0", 0, defaults.Database.string()},
    };
    for (const auto& c : accepted) {
        const auto read = ReadOptions(c.Args);
        ASSERT_TRUE(std::holds_alternative<ServerOptions>(read)) << c.Args.size();
        const auto& options = std::get<ServerOptions>(read);
        EXPECT_EQ(options.Address, c.Address);
        EXPECT_EQ(options.Port, c.Port);
        EXPECT_EQ(options.Database.string(), c.Database);
    }
    // Refused: a port above 65535, a negative port, a port with trailing letters, a port with no
    // value, an empty database path, an unknown flag and a bare argument.
    const std::vector<std::string_view> refused[] = {
        {"--port", "65536"}, {"--port", "-1"}, {"--port", "80x"}, {"--port"},
        {"--database="},     {"--verbose"},    {"8642"},
    };
    for (const auto& args : refused)
        EXPECT_TRUE(std::holds_alternative<Refusal>(ReadOptions(args))) << args[0];
    // --help wins even after options that would be accepted.
    const std::vector<std::string_view> help = {"--port", "1", "--help"};
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(ReadOptions(help)));
}

} // namespace
