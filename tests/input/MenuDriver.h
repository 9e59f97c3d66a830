#pragma once

#include "platform/Keys.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/Sound.h"
#include "tests/support/GameDriver.h"

#include <algorithm>
#include <string>

// Drives the menus as a player does: keys and the pointer through the platform's input rules,
// the game's music off so that any sound heard is an effect.
class TMenuDriver : public TGameDriver {
  public:
    explicit TMenuDriver(std::optional<std::string> folder = std::nullopt)
        : TGameDriver(1, std::move(folder)) {
        SwitchMusic(false);
        Beeped();
    }

    // Presses and releases a key, then lets the game handle what followed from it.
    void Key(int virtualKey, bool alt = false) {
        Platform.pressKey(Platform.milliseconds(), virtualKey);
        Platform.releaseKey(Platform.milliseconds(), virtualKey, alt);
        RunFor(5);
    }
    void Keys(const std::string& virtualKeys) {
        for (const char key : virtualKeys)
            Key(key);
    }

    void MoveTo(int x, int y) {
        platform::Event e;
        e.type = platform::EventType::MouseMove;
        e.x = x;
        e.y = y;
        Send(e);
        RunFor(5);
    }
    void Click(int x, int y, platform::MouseButton button = platform::MouseButton::Left) {
        MoveTo(x, y);
        Platform.pressButton(Platform.milliseconds(), button, x, y);
        Platform.releaseButton(Platform.milliseconds(), button, x, y);
        RunFor(5);
    }

    // Whether an effect sounded since the last look; stops it.
    bool Beeped() {
        const std::vector<int16_t> heard = Platform.pullAudio(2048);
        StopAllSounds();
        return std::any_of(heard.begin(), heard.end(), [](int16_t s) { return s != 0; });
    }

    // A game that ends with this many points and reaches the name entry.
    void EndGameWith(int32_t points) {
        NewGame();
        G.Score = points ^ ScoreMask;
        G.GameEnded = true;
        LeaveGame();
    }
};
