#pragma once

#include "Replay.h"
#include "tests/support/GameDriver.h"

#include <functional>

// A game started from the main menu with Enter, then run frame by frame with keys pressed and
// released before given frames.
class TReplayRun {
  public:
    // folder: the game folder to copy, when not the test game's (see TGameDriver).
    explicit TReplayRun(uint64_t seed, std::optional<std::string> folder = std::nullopt);

    TGameDriver Game;
    int Frame = 0;

    void Press(int key, bool down);
    void Step() {
        Game.RunFrames(1);
        ++Frame;
    }
    // Whether the game has left the battle for the name entry or the menu.
    bool Over() const;
    // Leaves the main menu for the battle.
    void Start();
};

// Plays a recorded game; the first checkpoint that does not hold, or an empty string.
std::string Replay(const TReplay& replay);
// Runs a started game with the recorded inputs up to the frame, calling after every frame.
void ReplayUntil(
    TReplayRun& run, const TReplay& replay, int frame,
    const std::function<void()>& afterFrame = [] {});
