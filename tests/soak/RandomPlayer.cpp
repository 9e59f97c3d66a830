/*
 * Feeds a headless game random input, one call to Act before each frame. Act keeps two counters
 * (frames spent outside the battle and frames the battle has stood paused) that decide when to
 * steer back towards a game and when to unpause. In battle it either holds random keys or lets the
 * hunting autopilot choose them; Anywhere then adds keys, mouse, pad, focus and window commands on
 * any screen. FHeld and FButtons remember what is pressed so that later releases match earlier
 * presses, and Forget empties them when the program starts again.
 */
#include "RandomPlayer.h"

#include "platform/Keys.h"
#include "shell/GameState.h"
#include "tests/replay/Autopilot.h"

namespace {

namespace vk = platform::vk;
using platform::HeadlessPlatform;

// The keys that steer, aim, fire and switch weapons, each held for a while and let go.
constexpr int BattleKeys[] = {'W',
                              'S',
                              'A',
                              'D',
                              vk::Up,
                              vk::Down,
                              vk::Left,
                              vk::Right,
                              'H',
                              vk::Control,
                              vk::Space,
                              vk::PageUp,
                              vk::PageDown,
                              vk::Numpad0 + 4,
                              vk::Numpad0 + 6};

// Between(0, 2) picks from these three.
constexpr platform::MouseButton MouseButtons[] = {
    platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle};

constexpr int SteerAfterFrames = 20;   // frames of wandering in the menus before heading back
constexpr int UnpauseAfterFrames = 30; // frames a paused battle stands before the player resumes
constexpr int LongestAwayMs = 800;     // the longest the window stays without the focus
constexpr double HandOverChance = 1.0 / 1500; // a frame's chance of the autopilot taking or leaving

// Builds an event with only its type set; the caller fills in any other field.
platform::Event OfType(platform::EventType type) {
    platform::Event e;
    e.type = type;
    return e;
}

} // namespace

void TRandomPlayer::Forget() {
    FHeld.clear();
    FButtons.clear();
    FPad.reset();
    FHuntWay.reset();
    FOutside = FPaused = 0;
}

// Press and release carry the same timestamp, and alt goes only with the release.
void TRandomPlayer::Tap(HeadlessPlatform& platform, uint32_t now, int key, bool alt) {
    platform.pressKey(now, key);
    platform.releaseKey(now, key, alt);
}

// Records the key in FHeld, so a later frame can let go of it or toggle it.
void TRandomPlayer::Hold(HeadlessPlatform& platform, uint32_t now, int key, bool down) {
    if (down) {
        platform.pressKey(now, key);
        FHeld.insert(key);
    } else {
        platform.releaseKey(now, key);
        FHeld.erase(key);
    }
}

void TRandomPlayer::Act(TGameDriver& game) {
    HeadlessPlatform& platform = game.Platform;
    // The timestamp is read once, so all input for this frame shares the same time.
    const uint32_t now = platform.milliseconds();
    const bool battle = G.CurrentScreen == "Game";
    // For example, after 31 paused battle frames in a row FPaused is 31 > 30 and P is tapped.
    // Steering waits for 21 frames outside the battle and then fires on 30% of frames.
    FOutside = battle ? 0 : FOutside + 1;
    FPaused = battle && G.Paused ? FPaused + 1 : 0;
    if (battle)
        Battle(platform, now);
    Anywhere(game, now);
    if (FPaused > UnpauseAfterFrames) {
        Tap(platform, now, 'P');
        FPaused = 0;
    }
    if (FOutside > SteerAfterFrames && Chance(0.3))
        Steer(platform, now);
}

void TRandomPlayer::Hunt(HeadlessPlatform& platform, uint32_t now) {
    // Works on a copy of FHeld, because Hold changes FHeld while the loops run. Keys the autopilot
    // no longer wants are released, and newly wanted keys are pressed.
    const std::set<int> wanted = ::Hunt(FHuntFrame++, HuntWays[*FHuntWay]);
    const std::set<int> held = FHeld;
    for (const int key : held)
        if (!wanted.count(key))
            Hold(platform, now, key, false);
    for (const int key : wanted)
        if (!held.count(key))
            Hold(platform, now, key, true);
}

void TRandomPlayer::Battle(HeadlessPlatform& platform, uint32_t now) {
    // Each hand-over flips the state: a driving autopilot stops, otherwise one of the HuntWayCount
    // ways is picked.
    if (Chance(HandOverChance))
        FHuntWay = FHuntWay ? std::nullopt : std::optional(Between(0, HuntWayCount - 1));
    // The autopilot steers only while there is a vehicle; otherwise each key flips between held
    // and released with 3% odds per frame.
    if (FHuntWay && G.Player)
        Hunt(platform, now);
    else
        for (const int key : BattleKeys)
            if (Chance(0.03))
                Hold(platform, now, key, !FHeld.count(key));
    if (Chance(0.2))
        platform.input(now, platform::DeviceInput::motion(Between(0, 799), Between(0, 599),
                                                          Between(-30, 30), Between(-30, 30)));
    if (Chance(0.001))
        Tap(platform, now, vk::Escape);
    if (Chance(0.001))
        Tap(platform, now, 'P');
}

void TRandomPlayer::Anywhere(TGameDriver& game, uint32_t now) {
    HeadlessPlatform& platform = game.Platform;
    // Any code at all, those outside the keyboard's range included.
    if (Chance(0.01))
        Tap(platform, now, Between(-2, vk::Count + 8), Chance(0.1));
    if (G.CurrentScreen != "Game" && Chance(0.1))
        platform.input(now, platform::DeviceInput::motion(Between(-20, 820), Between(-20, 620),
                                                          Between(-5, 5), Between(-5, 5)));
    if (Chance(0.02)) {
        const platform::MouseButton button = MouseButtons[Between(0, 2)];
        const int x = Between(-20, 820), y = Between(-20, 620);
        // A button that is down is released, and one that is up is pressed, so every press is
        // eventually matched by a release.
        if (FButtons.erase(button))
            platform.releaseButton(now, button, x, y);
        else if (FButtons.insert(button).second)
            platform.pressButton(now, button, x, y);
    }
    if (Chance(0.01))
        platform.input(now, platform::DeviceInput::wheel(Between(-3, 3)));
    Pad(platform, now);
    if (Chance(0.0005)) {
        platform.loseFocus(now);
        platform.gainFocus(now + Between(1, LongestAwayMs));
        FHeld.clear(); // the window hears nothing of the keys let go meanwhile
    }
    if (Chance(0.001))
        game.Send(platform::EventType::CloseRequest);
    if (Chance(0.0003)) {
        platform::Event command = OfType(platform::EventType::SysCommand);
        command.command = Chance(0.5) ? platform::SC_MINIMIZE : platform::SC_MAXIMIZE;
        game.Send(command);
    }
    if (Chance(0.0003))
        Tap(platform, now, vk::Return, true);
    if (Chance(0.00002))
        game.Send(platform::EventType::Quit);
}

void TRandomPlayer::Pad(HeadlessPlatform& platform, uint32_t now) {
    // Without a pad, one is plugged in on 0.2% of frames with a zeroed state. While plugged in it
    // is pulled out on 0.1% of frames, and setJoystick then gets the empty state.
    if (!FPad) {
        if (Chance(0.002)) {
            FPad = platform::JoystickState{};
            platform.setJoystick(FPad);
        }
        return;
    }
    if (Chance(0.001)) {
        FPad.reset();
        platform.setJoystick(FPad);
        return;
    }
    auto axis = [&] {
        constexpr int32_t Stops[] = {0, platform::JoystickAxisRest, platform::JoystickAxisMax};
        // Half the time an axis jumps to one of the three stops, otherwise to any value in range.
        return Chance(0.5) ? Stops[Between(0, 2)] : Between(0, platform::JoystickAxisMax);
    };
    if (Chance(0.05)) {
        FPad->x = axis();
        FPad->y = axis();
        FPad->z = axis();
    }
    if (Chance(0.03))
        FPad->buttons ^= 1u << Between(0, platform::JoystickButtonCount - 1);
    platform.setJoystick(FPad);
    if (Chance(0.01))
        platform.releasePadButton(now, static_cast<platform::PadButton>(Between(0, 9)));
}

// One key per call towards a new game: on the menu, Up until item 1 is selected and then Return.
// Questions are mostly answered no, names are typed until Return, and screens not listed here get
// no key.
void TRandomPlayer::Steer(HeadlessPlatform& platform, uint32_t now) {
    const std::string& screen = G.CurrentScreen;
    if (screen == "Menu")
        Tap(platform, now, G.MenuIndex == 1 ? vk::Return : vk::Up);
    else if (screen == "Options" || screen == "HiScores" || screen == "Help" || screen == "Clear?")
        Tap(platform, now, vk::Escape);
    else if (screen == "Exit?")
        Tap(platform, now, 'N');
    else if (screen == "ExitGame?")
        Tap(platform, now, Chance(0.9) ? 'N' : 'Y');
    else if (screen == "EnterName")
        Tap(platform, now, Chance(0.8) ? vk::LetterA + Between(0, 25) : vk::Return);
    else if (screen == "GameOver2")
        Tap(platform, now, vk::Space);
}
