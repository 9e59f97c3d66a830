#pragma once

#include "Replay.h"
#include "tests/support/GameDriver.h"

// A game started from the main menu with Enter, then run frame by frame with keys pressed and
// released before given frames.
class TReplayRun {
  public:
    explicit TReplayRun(uint64_t seed);

    TGameDriver Game;
    int Frame = 0;

    void Press(int key, bool down);
    void Step() {
        Game.RunFrames(1);
        ++Frame;
    }
    // Whether the game has left the battle for the name entry or the menu.
    bool Over() const;
};

// Plays a recorded game; the first checkpoint that does not hold, or an empty string.
std::string Replay(const TReplay& replay);
