// soak: plays the whole game headless for a number of frames with a random player, starting new
// games as they end and the program anew when it quits, and fails on the first thing that goes
// wrong: a frame that never comes, too many sprites, a damaged settings file, a message box
// nobody expected, or live sprites or heap that climb from game to game. Both are taken as each
// game starts: every game starts the same way, while games end in several, each leaving the
// menu with other songs and pictures in hand.
//   build-test/tests/soak/brontovar_soak FRAMES [SEED [MINUTES]]
// With MINUTES it stops there if the frames are not done by then, and judges what it played.
#include "RandomPlayer.h"
#include "SoakChecks.h"

#include "platform/process/HeapInUse.h"
#include "shell/GameState.h"
#include "tests/support/GameFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Far above what the busiest battle keeps alive, yet a sprite leaked each frame gets there fast.
constexpr int MaxLiveSprites = 1000;
// The one message the game may show here: the score server is not there.
constexpr const char* NoServerMessage = "Can't connect to server!";
constexpr long ProgressEveryFrames = 100000;

// Songs, fonts and pictures are loaded on first use, some only on screens a random player
// reaches now and then, so the heap may still step up by a cache's worth after the first games.
const TGrowthLimit SpriteLimit{"live sprites as a game starts", 0.02, 0.5};
const TGrowthLimit HeapLimit{"heap as a game starts", 1024, 2 * 1024 * 1024};

struct TGameStart {
    long Frame;
    int Sprites;
    size_t Heap;
};

// The measures taken as each game starts, one figure a game.
double SpritesAtStart(const TGameStart& start) {
    return start.Sprites;
}
double HeapAtStart(const TGameStart& start) {
    return static_cast<double>(start.Heap);
}

using TClock = std::chrono::steady_clock;

class TSoak {
  public:
    TSoak(long frames, uint64_t seed, TClock::time_point until)
        : FTarget(frames), FSeed(seed), FUntil(until), FPlayer(seed) {}

    // Plays until the frames are shown or the time is up; the first problem met, or an empty
    // string.
    std::string Run();
    void Summary() const;

  private:
    std::string Frame();
    void GameStarted();
    std::string GameEnded();
    int LiveSprites() const;
    std::string TakeMessages();
    void StartProgram();
    double Seconds() const { return std::chrono::duration<double>(TClock::now() - FStart).count(); }
    std::vector<double> PerGame(double (*measure)(const TGameStart&)) const {
        std::vector<double> values;
        for (const TGameStart& start : FStarted)
            values.push_back(measure(start));
        return values;
    }

    const long FTarget;
    const uint64_t FSeed;
    const TClock::time_point FStart = TClock::now();
    const TClock::time_point FUntil;
    TGameFolder FFolder; // outlives each start, so the settings carry over
    TRandomPlayer FPlayer;
    std::unique_ptr<TGameDriver> FGame;
    long FFrames = 0;
    long FBattleFrames = 0;
    int FStarts = 0;
    int FPeakSprites = 0;
    bool FInGame = false;
    uint32_t FAudioAt = 0;
    int FEnded = 0;
    std::vector<TGameStart> FStarted;
    std::map<std::string, int> FMessages;
};

void TSoak::StartProgram() {
    FGame.reset();
    FGame = std::make_unique<TGameDriver>(FSeed + FStarts++, FFolder.Path);
    FPlayer.Forget();
    FInGame = false;
    FAudioAt = FGame->Platform.milliseconds();
}

std::string TSoak::TakeMessages() {
    std::string problem;
    for (const auto& [caption, text] : FGame->Platform.messageBoxes()) {
        ++FMessages[text];
        if (text != NoServerMessage && problem.empty())
            problem = "message box: " + text;
    }
    FGame->Platform.forgetRecords();
    return problem;
}

// Those killed this frame are still in the tree until the next one.
int TSoak::LiveSprites() const {
    const TSpriteEngine& engine = FGame->Form->DXSpriteEngine1.Engine;
    return engine.AllCount - static_cast<int>(engine.DeadList.size());
}

void TSoak::GameStarted() {
    FInGame = true;
    FStarted.push_back({FFrames, LiveSprites(), platform::heapInUse()});
}

std::string TSoak::GameEnded() {
    FInGame = false;
    const TGameStart& start = FStarted.back();
    std::cout << "game " << ++FEnded << ": frames " << start.Frame << " to " << FFrames
              << ", level " << G.Level << ", score " << (G.Score ^ ScoreMask) << "; at its start "
              << start.Sprites << " live sprites, " << start.Heap << " bytes of heap" << std::endl;
    return SettingsProblem(FFolder.Path + "Config.cfg");
}

std::string TSoak::Frame() {
    if (!FGame || FGame->Application.Terminated()) {
        if (FGame)
            if (std::string problem = TakeMessages(); !problem.empty())
                return problem;
        StartProgram();
    }
    FPlayer.Act(*FGame);
    const int shown = FGame->RunFrames(1);
    if (shown == 0 && !FGame->Application.Terminated())
        return "no frame for a minute on screen " + G.CurrentScreen;
    FFrames += shown;
    // The sound device takes what a real one would have played meanwhile.
    platform::HeadlessPlatform& platform = FGame->Platform;
    const uint32_t now = platform.milliseconds();
    if (platform.audioOpen())
        platform.pullAudio(static_cast<size_t>(now - FAudioAt) * platform.audioRate() / 1000);
    FAudioAt = now;

    const int live = LiveSprites();
    FPeakSprites = std::max(FPeakSprites, live);
    if (live > MaxLiveSprites)
        return std::to_string(live) + " live sprites on screen " + G.CurrentScreen;
    const bool battle = G.CurrentScreen == "Game";
    FBattleFrames += battle;
    if (battle && !FInGame)
        GameStarted();
    if (FInGame && G.CurrentScreen == "Menu") {
        if (std::string problem = TakeMessages(); !problem.empty())
            return problem;
        if (std::string problem = GameEnded(); !problem.empty())
            return problem;
    }
    if (FFrames % ProgressEveryFrames == 0 && shown)
        std::cout << FFrames << " frames, " << FStarted.size() << " games, " << Seconds() << " s"
                  << std::endl;
    return {};
}

std::string TSoak::Run() {
    while (FFrames < FTarget && TClock::now() < FUntil)
        if (std::string problem = Frame(); !problem.empty())
            return "frame " + std::to_string(FFrames) + ": " + problem;
    if (std::string problem = FGame ? TakeMessages() : ""; !problem.empty())
        return problem;
    FGame.reset();
    for (const auto& [limit, values] : {std::pair{SpriteLimit, PerGame(SpritesAtStart)},
                                        std::pair{HeapLimit, PerGame(HeapAtStart)}})
        if (std::string problem = GrowthProblem(limit, values); !problem.empty())
            return problem;
    return SettingsProblem(FFolder.Path + "Config.cfg");
}

void TSoak::Summary() const {
    const double seconds = Seconds();
    std::cout << FFrames << " frames (" << FBattleFrames << " in battle), " << FStarted.size()
              << " games, " << FStarts << " starts of the program, " << seconds << " s, "
              << static_cast<double>(FFrames) / std::max(seconds, 1e-3) << " frames/s; at most "
              << FPeakSprites << " live sprites\n";
    auto figures = [&](const char* name, double (*measure)(const TGameStart&)) {
        if (FStarted.empty())
            return;
        const std::vector<double> values = PerGame(measure);
        std::cout << name << " as a game starts: first " << values.front() << ", last "
                  << values.back() << ", max " << *std::max_element(values.begin(), values.end())
                  << "; after the first games, trend " << TrendSlope(AfterWarmUp(values))
                  << " a game\n";
    };
    figures("live sprites", SpritesAtStart);
    figures("heap bytes", HeapAtStart);
    for (const auto& [text, count] : FMessages)
        std::cout << "message box, " << count << " times: " << text << "\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: brontovar_soak FRAMES [SEED [MINUTES]]\n";
        return 2;
    }
    const long frames = std::stol(argv[1]);
    const uint64_t seed = argc >= 3 ? std::stoull(argv[2]) : 1;
    const TClock::time_point until = argc == 4
                                         ? TClock::now() + std::chrono::minutes(std::stoi(argv[3]))
                                         : TClock::time_point::max();
    TSoak soak(frames, seed, until);
    const std::string problem = soak.Run();
    soak.Summary();
    if (!problem.empty()) {
        std::cout << "FAILED: " << problem << std::endl;
        return 1;
    }
    std::cout << "soak passed" << std::endl;
    return 0;
}
