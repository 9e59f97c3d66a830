#pragma once

#include "platform/Platform.h"
#include "tests/support/GameDriver.h"

#include <cstdint>
#include <optional>
#include <random>
#include <set>

// A player who hits whatever is at hand: the game's keys and any other (codes the game has no use
// for, and ones no keyboard sends), the mouse, a pad plugged in and pulled out, the window's
// focus and its close box. Left alone that ends up in the menus, so on every screen but the
// battle it also steers now and then towards a new game, and answers the questions so that the
// program goes on; a battle left paused is picked up again. Hitting keys at random seldom gets
// past the first level, so for stretches of the battle the hunting autopilot holds the game's
// keys instead, while the rest goes on at random.
class TRandomPlayer {
  public:
    explicit TRandomPlayer(uint64_t seed) : FRandom(seed) {}

    // What the player does before the game's next frame, scheduled at the game's clock.
    void Act(TGameDriver& game);
    // The game was started anew: nothing is held there any more.
    void Forget();

  private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(FRandom); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRandom); }

    void Battle(platform::HeadlessPlatform& platform, uint32_t now);
    void Hunt(platform::HeadlessPlatform& platform, uint32_t now);
    void Anywhere(TGameDriver& game, uint32_t now);
    void Steer(platform::HeadlessPlatform& platform, uint32_t now);
    void Pad(platform::HeadlessPlatform& platform, uint32_t now);
    void Tap(platform::HeadlessPlatform& platform, uint32_t now, int key, bool alt = false);
    void Hold(platform::HeadlessPlatform& platform, uint32_t now, int key, bool down);

    std::mt19937_64 FRandom;

    std::set<int> FHeld;
    std::optional<int> FHuntWay; // while the autopilot drives
    int FHuntFrame = 0;
    std::set<platform::MouseButton> FButtons;
    std::optional<platform::JoystickState> FPad;
    int FOutside = 0; // frames since the battle was last running
    int FPaused = 0;  // frames the battle has stood paused
};
