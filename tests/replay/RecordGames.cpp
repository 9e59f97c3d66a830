// record_games: plays the golden games with simple autopilots and writes their recordings
// (inputs and checkpoints) into the folder given, for tests/replay to replay.
//   build/tests/replay/brontovar_record_games tests/replay/games
// The game reaching level 7 is searched for: the hunting autopilot has a few ways of going about
// it, and every few seconds each is tried forward in a copy of the game and the best one is played.
#include "Autopilot.h"
#include "ReplayRun.h"

#include "platform/process/RunInCopy.h"
#include "shell/GameState.h"

#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>

namespace {

using TPolicy = std::function<std::set<int>(int Frame)>;

// Drives back and forth along the whole road with the trigger held and the gun level.
std::set<int> Patrol(int Frame) {
    static bool right = true;
    const TPlayer& p = *G.Player;
    if (p.X >= 798 - p.Image->PatternWidth)
        right = false;
    if (p.X <= 2)
        right = true;
    (void)Frame;
    return {right ? int('D') : int('A'), int('H')};
}

// Hides at the left end of the road and never fires.
std::set<int> Hide(int) {
    return {int('A')};
}

// Holds the policy's keys for this frame while the battle runs, then plays the frame; the key
// changes and the checkpoints go into the recording when there is one.
void PlayFrame(TReplayRun& run, std::set<int>& held, const TPolicy& policy, TReplay* replay) {
    if (G.CurrentScreen == "Game" && G.Player) {
        const std::set<int> wanted = policy(run.Frame);
        for (const int key : held)
            if (!wanted.count(key)) {
                run.Press(key, false);
                if (replay)
                    replay->Inputs.push_back({run.Frame, false, key});
            }
        for (const int key : wanted)
            if (!held.count(key)) {
                run.Press(key, true);
                if (replay)
                    replay->Inputs.push_back({run.Frame, true, key});
            }
        held = wanted;
    }
    run.Step();
    if (replay && run.Frame % 250 == 0)
        replay->Checks.push_back(CheckNow(run.Frame));
}

TReplay Finish(TReplay replay, const TReplayRun& run) {
    if (replay.Checks.empty() || replay.Checks.back().Frame != run.Frame)
        replay.Checks.push_back(CheckNow(run.Frame));
    std::cout << "seed " << replay.Seed << ": frame " << run.Frame << ", " << G.CurrentScreen
              << ", level " << G.Level << ", score " << (G.Score ^ ScoreMask) << ", bunker "
              << G.BunkerHealth << std::endl;
    return replay;
}

TReplay Record(uint64_t seed, const TPolicy& policy, int maxFrames) {
    TReplay replay;
    replay.Seed = seed;
    TReplayRun run(seed);
    run.Start();
    std::set<int> held;
    while (run.Frame < maxFrames && !run.Over())
        PlayFrame(run, held, policy, &replay);
    return Finish(replay, run);
}

constexpr int TargetLevel = 7;
constexpr int FramesIntoTargetLevel = 1000; // its recording ends this far into the level
constexpr int Stretch = 250;                // frames hunted one way before choosing again
constexpr int LookAhead = 500;              // frames each way is tried for

// How well the game stands: levels first, then lives, armour, the bunker and the score.
double Standing() {
    if (G.CurrentScreen != "Game")
        return -1e9;
    const double lives = G.Player ? G.Player->Lives : 0, health = G.Player ? G.Player->Health : 0;
    return G.Level * 20000.0 + lives * 8000 + health * 40 + G.BunkerHealth * 5.0 +
           (G.Score ^ ScoreMask) * 2.0;
}

// The way of hunting that leaves the game standing best after trying each in a copy.
int BestWay(TReplayRun& run, const std::set<int>& held) {
    int best = 0;
    double bestStanding = -1e18;
    for (int way = 0; way < HuntWayCount; ++way) {
        const auto standing = platform::runInCopy([&] {
            std::set<int> keys = held;
            const TPolicy hunt = [&](int f) { return Hunt(f, HuntWays[way]); };
            for (int i = 0; i < LookAhead && !run.Over(); ++i)
                PlayFrame(run, keys, hunt, nullptr);
            return Standing();
        });
        if (standing && *standing > bestStanding) {
            bestStanding = *standing;
            best = way;
        }
    }
    return best;
}

// Hunts until some way into the target level, choosing every stretch the way that does best.
TReplay SearchLongGame(uint64_t seed) {
    TReplay replay;
    replay.Seed = seed;
    TReplayRun run(seed);
    run.Start();
    std::set<int> held;
    int way = 0, reached = -1;
    while (run.Frame < 60000 && !run.Over()) {
        if (run.Frame % Stretch == 0)
            way = BestWay(run, held);
        PlayFrame(
            run, held, [&](int f) { return Hunt(f, HuntWays[way]); }, &replay);
        if (G.Level >= TargetLevel) {
            reached = reached < 0 ? run.Frame : reached;
            if (run.Frame >= reached + FramesIntoTargetLevel)
                break;
        }
    }
    return Finish(replay, run);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: record_games FOLDER [SEED of the game reaching level 7]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const uint64_t longSeed = argc == 3 ? std::stoull(argv[2]) : 10;
    const struct {
        const char* Name;
        std::function<TReplay()> Play;
    } games[] = {
        {"bunker-lost", [] { return Record(3, Patrol, 60000); }},
        {"vehicle-lost", [] { return Record(5, Hide, 60000); }},
        {"reaches-level-7", [&] { return SearchLongGame(longSeed); }},
    };
    for (const auto& g : games) {
        if (argc == 3 && std::string(g.Name) != "reaches-level-7")
            continue;
        const TReplay replay = g.Play();
        std::ofstream out(folder + "/" + g.Name + ".txt");
        WriteReplay(out, replay);
    }
    return 0;
}
