/*
 * Drives a seeded game through a recorded replay. Start presses and releases Return and runs 5
 * time units to leave the menu. Press hands key events to the platform, stamped with its current
 * milliseconds. ReplayUntil steps one frame at a time and applies each recorded input when its
 * frame comes. Replay runs to each checkpoint in turn and returns the first difference from
 * CheckNow at that frame.
 */
#include "ReplayRun.h"

#include "platform/Keys.h"
#include "shell/GameState.h"

TReplayRun::TReplayRun(uint64_t seed, std::optional<std::string> folder)
    : Game(seed, std::move(folder)) {}

void TReplayRun::Start() {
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

void ReplayUntil(TReplayRun& run, const TReplay& replay, int frame,
                 const std::function<void()>& afterFrame) {
    for (const TReplayInput& input : replay.Inputs) {
        // Inputs before the current frame were applied by an earlier call, so repeated calls with
        // rising target frames resume where the last one stopped.
        if (input.Frame < run.Frame)
            continue;
        // Capping at the target frame means an input recorded after it only steps the game up to
        // the target.
        while (run.Frame < std::min(input.Frame, frame)) {
            run.Step();
            afterFrame();
        }
        // An input recorded at the target frame itself is held back; the next call does not skip
        // it (its frame is not below run.Frame) and presses it before stepping any further.
        if (run.Frame == frame)
            return;
        run.Press(input.Key, input.Down);
    }
    while (run.Frame < frame) {
        run.Step();
        afterFrame();
    }
}

std::string Replay(const TReplay& replay) {
    TReplayRun run(replay.Seed);
    run.Start();
    for (const TReplayCheck& expected : replay.Checks) {
        ReplayUntil(run, replay, expected.Frame);
        const std::string difference = FirstDifference(expected, CheckNow(run.Frame));
        if (!difference.empty())
            return difference;
    }
    return {};
}
