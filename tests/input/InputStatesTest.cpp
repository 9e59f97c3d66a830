/*
 * Checks that the input states a frame reports follow the keyboard, the pad and the window focus,
 * as the game sets them up at start-up. StatesAfterAFrame runs one frame through the driver and
 * collects the numbers of the states that are on, so each check compares a list of state numbers
 * and an empty list means nothing is on. Each test makes its own TGameDriver before it touches
 * Form1 or the platform, and a key or pad set on the platform is seen only after the next frame
 * runs.
 */
#include "input/InputStates.h"
#include "platform/Keys.h"
#include "shell/GameState.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace vk = platform::vk;
using platform::JoystickAxisMax;
using platform::JoystickState;

// The states on after one more frame.
std::vector<int> StatesAfterAFrame(TGameDriver& game) {
    // The frame runs before the states are read, so the list reflects whatever the platform held
    // when that frame read its input.
    game.RunFrames(1);
    std::vector<int> on;
    // States are visited in increasing order, so the list is ascending and expected lists must be
    // written in state order, as {isRight, isButton1, isButton2} is.
    for (int state = 0; state < DXInputStateCount; ++state)
        if (Form1->DXInput1.States[state])
            on.push_back(state);
    return on;
}

using States = std::vector<int>;

TEST(InputStates, StartUpPutsTheGameKeysFirst) {
    TGameDriver game;
    // Value-initialised, so every state left unset here must have all three slots zero, and zero
    // marks an unused slot in the lists below.
    TKeyAssigns expected{};
    expected[isUp] = {'W', vk::Up, vk::Numpad0 + 8};
    expected[isDown] = {'S', vk::Down, vk::Numpad0 + 2};
    expected[isLeft] = {'A', vk::Left, vk::Numpad0 + 4};
    expected[isRight] = {'D', vk::Right, vk::Numpad0 + 6};
    expected[isButton1] = {vk::PageUp, vk::Space, vk::PageDown};
    expected[isButton2] = {'H', vk::Control, 0};
    expected[isButton9] = {vk::F1 + 1, 0, 0};
    EXPECT_EQ(Form1->DXInput1.Keyboard.Assigns, expected);
}

TEST(InputStates, EachFrameReadsTheKeysTheGameGaveTheStates) {
    struct TCase {
        const char* What;
        int Key;
        States Expected;
    };
    // The last few cases pin keys that must switch on no state at all.
    const TCase cases[] = {
        {"W", 'W', {isUp}},
        {"S", 'S', {isDown}},
        {"A", 'A', {isLeft}},
        {"D", 'D', {isRight}},
        {"Up arrow", vk::Up, {isUp}},
        {"keypad 6", vk::Numpad0 + 6, {isRight}},
        {"Page Up", vk::PageUp, {isButton1}},
        {"Space", vk::Space, {isButton1}},
        {"Page Down", vk::PageDown, {isButton1}},
        {"H fires", 'H', {isButton2}},
        {"Ctrl fires", vk::Control, {isButton2}},
        {"Enter does not fire", vk::Return, {}},
        {"K is free", 'K', {}},
        {"J is free", 'J', {}},
        {"L is free", 'L', {}},
        {"Z is free", 'Z', {}},
        {"X is free", 'X', {}},
        {"the apostrophe is not the Right arrow", vk::Quote, {}},
    };
    // One driver serves every case; each case releases its key and checks the empty list, so a key
    // left on would show up as a failure in its own case, not the next.
    TGameDriver game;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        game.Platform.setKeyDown(c.Key, true);
        EXPECT_EQ(StatesAfterAFrame(game), c.Expected);
        game.Platform.setKeyDown(c.Key, false);
        EXPECT_EQ(StatesAfterAFrame(game), States{});
    }
}

// A state stays on while any one of its keys is down: releasing W with the Up arrow still held
// keeps isUp.
TEST(InputStates, TwoKeysOfOneStateAreLikeOne) {
    TGameDriver game;
    game.Platform.setKeyDown('W', true);
    game.Platform.setKeyDown(vk::Up, true);
    EXPECT_EQ(StatesAfterAFrame(game), States{isUp});
    game.Platform.setKeyDown('W', false);
    EXPECT_EQ(StatesAfterAFrame(game), States{isUp});
    game.Platform.setKeyDown(vk::Up, false);
    EXPECT_EQ(StatesAfterAFrame(game), States{});
}

TEST(InputStates, KeysHeldWhenTheWindowWentToTheBackgroundAreOffWhenItReturns) {
    TGameDriver game;
    game.Platform.pressKey(game.Platform.milliseconds(), 'D');
    ASSERT_EQ(StatesAfterAFrame(game), States{isRight});
    // D is never released; losing the focus must drop it, and after the focus returns 500 ms later
    // and 600 ms pass it still reads off until pressed again.
    game.Platform.loseFocus(game.Platform.milliseconds());
    game.Platform.gainFocus(game.Platform.milliseconds() + 500);
    game.RunFor(600);
    EXPECT_EQ(StatesAfterAFrame(game), States{});
    game.Platform.pressKey(game.Platform.milliseconds(), 'D');
    EXPECT_EQ(StatesAfterAFrame(game), States{isRight});
}

TEST(InputStates, APadSteersAndFiresLikeTheKeys) {
    TGameDriver game;
    // Full travel on x reads as right, and buttons 0b11 turn on both fire states together.
    game.Platform.setJoystick(JoystickState{.x = JoystickAxisMax, .buttons = 0b11});
    EXPECT_EQ(StatesAfterAFrame(game), (States{isRight, isButton1, isButton2}));
    game.Platform.setJoystick(JoystickState{.y = 0});
    EXPECT_EQ(StatesAfterAFrame(game), States{isUp});
    // With no pad at all every state it drove goes off.
    game.Platform.setJoystick(std::nullopt); // unplugged
    EXPECT_EQ(StatesAfterAFrame(game), States{});
}

// Reads the controls as a battle sprite does, while the sprites move.
class TReader : public TSprite {
  public:
    using TSprite::TSprite;
    // One entry per Advance call, recording what the states held at that moment.
    std::vector<bool> Right;
    void Advance(int) override { Right.push_back(Form1->DXInput1.States[isRight]); }
};

TEST(InputStates, SpritesMoveWithTheStatesOfTheirOwnFrame) {
    TGameDriver game;
    auto* reader = new TReader(&Form1->DXSpriteEngine1.Engine);
    // The pad is set between frames, so the expected {false, true, false} shows each frame's
    // Advance sees the states read for that same frame, not the previous one.
    game.RunFrames(1);
    game.Platform.setJoystick(JoystickState{.x = JoystickAxisMax});
    game.RunFrames(1);
    game.Platform.setJoystick(std::nullopt);
    game.RunFrames(1);
    EXPECT_EQ(reader->Right, (std::vector<bool>{false, true, false}));
}

} // namespace
