#include "online/ScorePayload.h"
#include "online/ScoreServer.h"
#include "online/ServerAddress.h"
#include "platform/Keys.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/testing/LoopbackServer.h"
#include "server/HttpScoreServer.h"
#include "server/ScoreService.h"
#include "server/SqliteScoreStore.h"
#include "shell/ConfigFile.h"
#include "sprites/archive/ArchiveFile.h"
#include "tests/input/MenuDriver.h"
#include "tests/server/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace vk = platform::vk;
using platform::HttpRequest;

const std::string VersionTarget = "/cgi/version.pl?version&prg=Brontovar";
const std::string SubmissionTarget = "/cgi/version.pl?hs&prg=Brontovar&inf=";
const std::string CannotConnect = "Can't connect to server!";
using TBoxes = std::vector<std::pair<std::string, std::string>>;
const TBoxes ToldCannotConnect = {{TForm1::Caption, CannotConnect}};

// A game that ended with 500 points on the name entry, the player's name field filled in and the
// tick box as given; the name is typed, OK still chosen.
class TNameEntry : public TMenuDriver {
  public:
    explicit TNameEntry(bool sendResult) {
        G.Config.SendResult = sendResult;
        G.Config.PlayerName.Assign("Wolfhound");
        EndGameWith(500);
        Keys("IRON");
    }

    platform::ScriptedHttpClient& Http() { return Platform.scriptedHttp(); }

    // The entry went into the table and the file whatever the server did, and nothing is left
    // sending.
    void ExpectEntryKept() {
        EXPECT_FALSE(G.Sending);
        EXPECT_EQ(G.CurrentScreen, "HiScores");
        EXPECT_EQ(G.Config.HiScores[0].Name.Str(), "Iron");
        EXPECT_EQ(G.Config.HiScores[0].Score, 500 ^ ScoreMask);
        const auto bytes = LoadFileBytes(Folder + "Config.cfg");
        ASSERT_GE(bytes.size(), ConfigFileSize);
        const auto file =
            DecodeConfig(std::span<const uint8_t, ConfigFileSize>(bytes.data(), ConfigFileSize));
        EXPECT_EQ(file.HiScores[0].Name.Str(), "Iron");
    }
};

HttpRequest ToScoreServer(const std::string& target) {
    const TServerAddress server = ParseServerAddress(ScoreServer).value();
    return {server.Host, server.Port, target};
}

// The game asks its own score server; the requests are led to a test's server on this machine.
class TToLoopback : public platform::HttpClient {
  public:
    TToLoopback(platform::HttpClient& client, uint16_t port) : FClient(client), FPort(port) {}
    std::string get(const std::string&, uint16_t, const std::string& target) override {
        return FClient.get("127.0.0.1", FPort, target);
    }

  private:
    platform::HttpClient& FClient;
    uint16_t FPort;
};

// The payload a submission carried, read back from its query.
std::optional<std::string> Submitted(const HttpRequest& request) {
    if (!request.pathAndQuery.starts_with(SubmissionTarget))
        return std::nullopt;
    return ScorePayload::DecodePayload(request.pathAndQuery.substr(SubmissionTarget.size()));
}

TEST(SubmitScore, SendsTheResultWithTheVersionRepliesTokenWhateverTheServerSaid) {
    struct Case {
        const char* what;
        std::optional<std::string> versionReply; // none: the version request fails
        bool submissionAnswered;
        std::string token;
        bool toldCannotConnect;
    };
    const Case cases[] = {
        {"a ready server", "OK|1.0|b|c|T0k3n|rest", true, "T0k3n", false},
        {"a ready server without fields", "OK", true, "", false},
        {"a submission that fails unheard", "OK|1.0|b|c|T0k3n|", false, "T0k3n", false},
        {"a server not ready in its own words", "ok|1.0|b|c|T0k3n|rest", true, "T0k3n", true},
        {"an empty reply", "", true, "", true},
        {"no server", std::nullopt, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TNameEntry game(true);
        if (c.versionReply)
            game.Http().reply(*c.versionReply);
        else
            game.Http().fail("connection refused");
        if (c.submissionAnswered)
            game.Http().reply("thanks");
        // Told the server cannot be reached, the player gets the tick box back and the wait ends,
        // though the submission still goes.
        std::optional<std::pair<bool, bool>> sendingAndTick;
        game.Http().onRequest = [&](const HttpRequest& request) {
            if (request.pathAndQuery.starts_with(SubmissionTarget))
                sendingAndTick = {G.Sending, G.SendTick->Shown};
        };
        game.Key(vk::Return);
        EXPECT_EQ(sendingAndTick, std::make_pair(!c.toldCannotConnect, c.toldCannotConnect));

        const auto& requests = game.Http().requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0], ToScoreServer(VersionTarget));
        EXPECT_EQ(requests[1].host, requests[0].host);
        EXPECT_EQ(requests[1].port, requests[0].port);
        EXPECT_EQ(Submitted(requests[1]),
                  ScorePayload::BuildPayload("Iron", 500, c.token, "Wolfhound"));
        EXPECT_EQ(game.Platform.messageBoxes(), c.toldCannotConnect ? ToldCannotConnect : TBoxes());
        game.ExpectEntryKept();
    }
}

// The frames stop while the requests run, so the waiting text is shown before the first one.
TEST(SubmitScore, ShowsPleaseWaitInRedBeforeTheRequests) {
    TNameEntry game(true);
    game.Http().reply("OK|1.0|b|c|T0k3n|");
    game.Http().reply("thanks");
    std::vector<platform::DrawnText> shown;
    bool sendingMeanwhile = false;
    bool tickMeanwhile = true;
    game.Http().onRequest = [&](const HttpRequest& request) {
        if (request.pathAndQuery != VersionTarget)
            return;
        shown = game.Platform.lastTexts();
        sendingMeanwhile = G.Sending;
        tickMeanwhile = G.SendTick->Shown;
    };
    game.Key(vk::Return);
    // In the font the last frame left on the canvas: that of its OK / CANCEL line.
    const platform::FontSpec lastFrameFont{"Arial", 12, true};
    EXPECT_EQ(shown, (std::vector<platform::DrawnText>{
                         {lastFrameFont, 0xFF0000, 340, 320, "Please Wait..."}}));
    EXPECT_TRUE(sendingMeanwhile);
    EXPECT_FALSE(tickMeanwhile);
    game.ExpectEntryKept();
}

TEST(SubmitScore, NothingGoesOutWithoutTheTickOrOnCancel) {
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        TNameEntry game(tick);
        if (tick) {
            game.Key(vk::Right); // CANCEL
            game.Key(vk::Return);
            EXPECT_EQ(G.CurrentScreen, "Menu");
        } else {
            game.Key(vk::Return);
            game.ExpectEntryKept();
        }
        EXPECT_TRUE(game.Http().requests().empty());
        EXPECT_TRUE(game.Platform.messageBoxes().empty());
    }
}

// The real client against a server that takes the connection and never answers: the game waits
// only as long as the client's time-out, then tells the player and keeps the entry.
TEST(SubmitScore, ASilentServerHoldsTheGameOnlyUntilTheTimeOut) {
    using namespace std::chrono_literals;
    platform::testing::LoopbackServer server({{"", platform::testing::ServerStep::Then::Stall}});
    const auto curl = platform::createCurlHttpClient(
        {.connectTimeout = 1000ms, .requestTimeout = 200ms, .maxBodyBytes = 1024});
    TToLoopback toLoopback(*curl, server.port());

    TNameEntry game(true);
    game.Platform.useHttp(toLoopback);
    game.Key(vk::Return);
    ASSERT_FALSE(server.requests().empty());
    EXPECT_TRUE(server.requests()[0].starts_with("GET " + VersionTarget + " HTTP/1.1\r\n"));
    EXPECT_EQ(game.Platform.messageBoxes(), ToldCannotConnect);
    game.ExpectEntryKept();
}

// The whole loop: the game's submission reaches our own score server, whose world page then
// lists the name and the score.
TEST(SubmitScore, AResultReachesTheScoreServerAndItsWorldPage) {
    TempFolder folder;
    SqliteScoreStore store(folder.Path / "scores.db");
    const Clock now = [] {
        return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    };
    ScoreService service(store, now);
    std::ostringstream log, errors;
    HttpScoreServer http(service, now, log, errors);
    const uint16_t port = http.bind("127.0.0.1", 0);
    ASSERT_NE(port, 0);
    std::thread serving([&] { http.listen(); });

    std::string page;
    {
        // The client goes before the server stops, so no kept-alive connection holds the stop up.
        const auto curl = platform::createCurlHttpClient();
        TToLoopback toLoopback(*curl, port);
        TNameEntry game(true);
        game.Platform.useHttp(toLoopback);
        game.Key(vk::Return);
        EXPECT_TRUE(game.Platform.messageBoxes().empty()) << errors.str();
        game.ExpectEntryKept();
        page = toLoopback.get("", 0, "/cgi/version.pl?prg=Brontovar&show&type=0");
    }
    EXPECT_NE(page.find("Iron"), std::string::npos) << page;
    EXPECT_NE(page.find("500"), std::string::npos) << page;
    http.stop();
    serving.join();
}

} // namespace
