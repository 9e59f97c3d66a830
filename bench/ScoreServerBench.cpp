// The score server's requests a second on loopback with its database in a file on disk, driven by
// client threads that each use the game's own HTTP client; beside a server on the same HTTP
// library that answers "OK" to everything, so the figures show what the score server adds.
#include "online/ScorePayload.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/reference/PlainHttpServer.h"
#include "server/HttpScoreServer.h"
#include "server/ScoreQuery.h"
#include "server/ScoreService.h"
#include "server/SqliteScoreStore.h"
#include "tests/server/TempFolder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

const std::string Script = std::string(ScoreScriptPath) + "?prg=" + std::string(ProgramName);
const std::string TokenQuery = Script + "&version";
const std::string SubmitQuery = Script + "&hs&inf=";
const std::string TableQuery = Script + "&show&type=0";
constexpr std::size_t StoredResults = 100;
constexpr int ClientThreads = 4;

// A server as brontovar-server runs it, on a database file of its own. Its log goes where a
// terminal's output would, without the terminal's cost.
//
// Every client here comes from 127.0.0.1, which the limit of RequestsPerMinute tokens and results
// a minute would soon turn away. So, unless the real clock is asked for, the service's clock moves
// on a minute with every RequestsPerMinute readings: the limit still counts every request, never
// refuses one, and a token lives for some fifty requests of all threads together.
class TScoreServerRun {
  public:
    explicit TScoreServerRun(bool realClock) {
        if (!realClock)
            ServiceClock = [this] {
                const int64_t minutes = Readings++ / int64_t(RequestsPerMinute);
                return Start + std::chrono::minutes(minutes);
            };
        for (std::size_t i = 0; i < StoredResults; ++i) {
            const std::string token = "fill" + std::to_string(i);
            Store.addToken(token, Start, Start + TokenLifetime);
            Store.addScore({"Ace", int32_t(1000 + i), "Pilot", Start, "127.0.0.1"}, token, Start);
        }
        Port = Http.bind("127.0.0.1", 0);
        Serving = std::thread([this] { Http.listen(); });
    }
    ~TScoreServerRun() {
        Http.stop();
        Serving.join();
    }

    Reply answer(const std::string& Target) {
        const std::size_t mark = Target.find('?');
        return Service.answer(std::string_view(Target).substr(0, mark),
                              std::string_view(Target).substr(mark + 1), "127.0.0.1");
    }

    uint16_t Port = 0;

  private:
    const std::chrono::sys_seconds Start = SystemTime();
    std::atomic<int64_t> Readings{0};
    Clock ServiceClock = SystemTime;
    TempFolder Folder;
    SqliteScoreStore Store{Folder.Path / "scores.db"};
    ScoreService Service{Store, [this] { return ServiceClock(); }};
    std::ofstream Log{"/dev/null"};
    HttpScoreServer Http{Service, SystemTime, Log, Log};
    std::thread Serving;
};

// Made by the first thread before the timed loop and ended by it after; the threads' loops begin
// and end together, so the others reach it only inside theirs.
std::unique_ptr<TScoreServerRun> ScoreServer;
std::unique_ptr<platform::PlainHttpServer> PlainServer;

uint16_t ScoreServerPort() {
    return ScoreServer->Port;
}
uint16_t PlainServerPort() {
    return PlainServer->port();
}

void CountRequests(benchmark::State& state, int64_t sent, int64_t refused) {
    state.SetItemsProcessed(sent);
    state.counters["refused"] = benchmark::Counter(double(refused), benchmark::Counter::kIsRate);
}

// Sends one request over and over through one client per thread.
void Drive(benchmark::State& state, uint16_t (*port)(), const std::string& target) {
    const auto client = platform::createCurlHttpClient();
    int64_t sent = 0, refused = 0;
    for (auto _ : state) {
        ++sent;
        try {
            std::string reply = client->get("127.0.0.1", port(), target);
            benchmark::DoNotOptimize(reply);
        } catch (const platform::HttpError&) {
            ++refused;
        }
    }
    CountRequests(state, sent, refused);
}

void DriveScoreServer(benchmark::State& state, bool realClock, const std::string& target) {
    if (state.thread_index() == 0)
        ScoreServer = std::make_unique<TScoreServerRun>(realClock);
    Drive(state, ScoreServerPort, target);
    if (state.thread_index() == 0)
        ScoreServer.reset();
}

void WorldTablePage(benchmark::State& state) {
    DriveScoreServer(state, false, TableQuery);
}

void TokenRequest(benchmark::State& state) {
    DriveScoreServer(state, false, TokenQuery);
}

// A result as the game sends it: a token, then the result under it; two requests.
void Submission(benchmark::State& state) {
    if (state.thread_index() == 0)
        ScoreServer = std::make_unique<TScoreServerRun>(false);
    const auto client = platform::createCurlHttpClient();
    int64_t sent = 0, refused = 0;
    for (auto _ : state) {
        try {
            sent += 2;
            const std::string token = ScorePayload::TokenFromReply(
                client->get("127.0.0.1", ScoreServerPort(), TokenQuery));
            const std::string payload = ScorePayload::BuildPayload("Ace", 1234, token, "Pilot");
            client->get("127.0.0.1", ScoreServerPort(),
                        SubmitQuery + ScorePayload::EncodePayload(payload));
        } catch (const platform::HttpError&) {
            ++refused;
        }
    }
    CountRequests(state, sent, refused);
    if (state.thread_index() == 0)
        ScoreServer.reset();
}

// With the real clock every client is one address over its limit after ten tokens: what turning
// requests away costs.
void RefusedTokenRequest(benchmark::State& state) {
    DriveScoreServer(state, true, TokenQuery);
}

// The service alone, called in this thread on the same database file: the ceiling the transport
// leaves the server.
void ServiceAnswers(benchmark::State& state, const std::string& target) {
    TScoreServerRun run(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(run.answer(target));
    state.SetItemsProcessed(state.iterations());
}

void ServiceTakesResult(benchmark::State& state) {
    TScoreServerRun run(false);
    for (auto _ : state) {
        const std::string token = ScorePayload::TokenFromReply(run.answer(TokenQuery).Body);
        const std::string payload = ScorePayload::BuildPayload("Ace", 1234, token, "Pilot");
        benchmark::DoNotOptimize(run.answer(SubmitQuery + ScorePayload::EncodePayload(payload)));
    }
    state.SetItemsProcessed(2 * state.iterations());
}

// The reference: the same clients against a server that only answers "OK", sending its replies at
// once as the score server does, and holding small replies back as sockets do by default.
void PlainOk(benchmark::State& state, bool noDelay) {
    if (state.thread_index() == 0)
        PlainServer = std::make_unique<platform::PlainHttpServer>(noDelay);
    Drive(state, PlainServerPort, TableQuery);
    if (state.thread_index() == 0)
        PlainServer.reset();
}

} // namespace

BENCHMARK_CAPTURE(PlainOk, held_replies, false)->Threads(ClientThreads)->UseRealTime();
BENCHMARK_CAPTURE(PlainOk, at_once, true)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(WorldTablePage)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(TokenRequest)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(Submission)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(RefusedTokenRequest)->Threads(ClientThreads)->UseRealTime();
// Real time: a stored token or result waits for the disk.
BENCHMARK_CAPTURE(ServiceAnswers, world_table, TableQuery)->UseRealTime();
BENCHMARK_CAPTURE(ServiceAnswers, token, TokenQuery)->UseRealTime();
BENCHMARK(ServiceTakesResult)->UseRealTime();
