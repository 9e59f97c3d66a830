// record_games: plays the golden games with simple autopilots and writes their recordings
// (inputs and checkpoints) into the folder given, for tests/replay to replay.
//   build/tests/replay/brontovar_record_games tests/replay/games
#include "ReplayRun.h"

#include "battle/Aircraft.h"
#include "platform/Keys.h"
#include "shell/GameState.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>

namespace {

namespace vk = platform::vk;
using TPolicy = std::function<std::set<int>(int Frame)>;

TETransport* LowestAircraft() {
    TETransport* best = nullptr;
    for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        if (auto* plane = dynamic_cast<TETransport*>(s); plane && !plane->Killed())
            if (!best || std::abs(plane->X - G.Player->X) < std::abs(best->X - G.Player->X))
                best = plane;
    return best;
}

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

// Keeps the gun straight up and drives under the nearest aircraft, ahead of it by the time the
// shot takes to climb, firing all the while and switching to any weapon with rounds.
std::set<int> Hunt(int Frame) {
    std::set<int> keys{int('W'), int('H')};
    const TPlayer& p = *G.Player;
    if (Frame % 200 == 0)
        keys.insert(vk::PageUp);
    if (const TETransport* plane = LowestAircraft()) {
        const double muzzle = p.X + (p.FacingRight ? 22 : 58);
        const double target = plane->X + plane->Width / 2.0 + plane->Speed * 9;
        if (target > muzzle + 6)
            keys.insert('D');
        else if (target < muzzle - 6)
            keys.insert('A');
    }
    return keys;
}

TReplay Record(uint64_t seed, const TPolicy& policy, int maxFrames) {
    TReplay replay;
    replay.Seed = seed;
    TReplayRun run(seed);
    run.Start();
    std::set<int> held;
    while (run.Frame < maxFrames && !run.Over()) {
        if (G.CurrentScreen == "Game" && G.Player) {
            const std::set<int> wanted = policy(run.Frame);
            for (const int key : held)
                if (!wanted.count(key)) {
                    run.Press(key, false);
                    replay.Inputs.push_back({run.Frame, false, key});
                }
            for (const int key : wanted)
                if (!held.count(key)) {
                    run.Press(key, true);
                    replay.Inputs.push_back({run.Frame, true, key});
                }
            held = wanted;
        }
        run.Step();
        if (run.Frame % 250 == 0)
            replay.Checks.push_back(CheckNow(run.Frame));
    }
    replay.Checks.push_back(CheckNow(run.Frame));
    std::cout << "seed " << seed << ": frame " << run.Frame << ", " << G.CurrentScreen << ", level "
              << G.Level << ", score " << (G.Score ^ ScoreMask) << ", bunker " << G.BunkerHealth
              << '\n';
    return replay;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: record_games FOLDER [SEED of the long game]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const uint64_t longSeed = argc == 3 ? std::stoull(argv[2]) : 7;
    const struct {
        const char* Name;
        uint64_t Seed;
        TPolicy Policy;
    } games[] = {
        {"bunker-lost", 3, Patrol}, {"vehicle-lost", 5, Hide}, {"long-game", longSeed, Hunt}};
    for (const auto& g : games) {
        std::ofstream out(folder + "/" + g.Name + ".txt");
        WriteReplay(out, Record(g.Seed, g.Policy, 60000));
    }
    return 0;
}
