#include "ReplayRun.h"

#include "platform/Keys.h"
#include "shell/GameState.h"

TReplayRun::TReplayRun(uint64_t seed) : Game(seed) {
    Press(platform::vk::Return, true);
    Press(platform::vk::Return, false);
    Game.RunFor(5);
}

void TReplayRun::Press(int key, bool down) {
    if (down)
        Game.Platform.pressKey(Game.Platform.milliseconds(), key);
    else
        Game.Platform.releaseKey(Game.Platform.milliseconds(), key);
}

bool TReplayRun::Over() const {
    return G.CurrentScreen == "Menu" || G.CurrentScreen == "EnterName";
}

std::string Replay(const TReplay& replay) {
    TReplayRun run(replay.Seed);
    size_t input = 0;
    for (const TReplayCheck& expected : replay.Checks) {
        while (run.Frame < expected.Frame) {
            for (; input < replay.Inputs.size() && replay.Inputs[input].Frame <= run.Frame; ++input)
                run.Press(replay.Inputs[input].Key, replay.Inputs[input].Down);
            run.Step();
        }
        const std::string difference = FirstDifference(expected, CheckNow(run.Frame));
        if (!difference.empty())
            return difference;
    }
    return {};
}
