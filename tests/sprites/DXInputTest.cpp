/*
 * Tests the axis scaling function Scale and the TDXInput component, which on each Update reads the
 * keyboard and pad of a headless platform into a bitset of input states. The fixture holds keys
 * and sets a pad on that platform, then Poll calls Update and lists which states are on. The
 * checks cover the default key table, keys outside the code range, edits to the states by hand,
 * devices left unbound or disabled, polling while inactive, axis and button mapping, and the pad's
 * ID.
 */
#include "sprites/DXInput.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <vector>

namespace {

namespace vk = platform::vk;
using platform::JoystickAxisMax;
using platform::JoystickAxisRest;
using platform::JoystickState;

// Integer half of the axis maximum: the middle of a travel that starts at 0.
constexpr int32_t Half = JoystickAxisMax / 2;

// A share of the way from the middle of the travel towards one end, as a pad reports it.
int32_t Deflected(int perCent) {
    // Integer arithmetic truncates toward zero: Deflected(75) is Half + 3 * Half / 4 rounded down,
    // and a negative share lands below the middle.
    return Half + Half * perCent / 100;
}

TEST(DXInputScale, ScalesPastTheDeadZoneToTheRange) {
    struct TCase {
        const char* What;
        int32_t Pos, Max, Min, DeadZone, Range;
        int32_t Expected;
    };
    // With a dead zone of 50, the outer half of each side maps onto the whole range. So 75 %
    // deflection is halfway through it: 500 of 1000. Positions beyond the travel are held at
    // ±Range, and a dead zone outside 0..100 acts as 0 or 100.
    const TCase cases[] = {
        {"at rest", JoystickAxisRest, JoystickAxisMax, 0, 50, 1000, 0},
        {"40 % right is in the dead zone", Deflected(40), JoystickAxisMax, 0, 50, 1000, 0},
        {"40 % left is in the dead zone", Deflected(-40), JoystickAxisMax, 0, 50, 1000, 0},
        {"75 % right", Deflected(75), JoystickAxisMax, 0, 50, 1000, 500},
        {"75 % left", Deflected(-75), JoystickAxisMax, 0, 50, 1000, -500},
        {"the edge of the dead zone", Half + Half / 2, JoystickAxisMax, 0, 50, 1000, 0},
        {"one past it", Half + Half / 2 + 1, JoystickAxisMax, 0, 50, 1000, 0},
        {"far left", 0, JoystickAxisMax, 0, 50, 1000, -1000},
        {"far right", JoystickAxisMax, JoystickAxisMax, 0, 50, 1000, 1000},
        {"past the travel", INT32_MAX, JoystickAxisMax, 0, 50, 1000, 1000},
        {"before the travel", INT32_MIN, JoystickAxisMax, 0, 50, 1000, -1000},
        {"no dead zone", Deflected(50), JoystickAxisMax, 0, 0, 1000, 500},
        {"all dead", 0, JoystickAxisMax, 0, 100, 1000, 0},
        {"a dead zone over 100 is all dead", 0, JoystickAxisMax, 0, 150, 1000, 0},
        {"a dead zone below 0 is none", Deflected(50), JoystickAxisMax, 0, -30, 1000, 500},
        {"no travel", 5, 0, 0, 50, 1000, 0},
        {"a travel not from 0 reads off its middle", 0, 100, -100, 0, 1000, -1000},
        {"widest travel", INT32_MIN, INT32_MAX, INT32_MIN, 0, INT32_MAX, -INT32_MAX},
        {"widest range turned round", INT32_MIN, INT32_MAX, INT32_MIN, 0, INT32_MIN, INT32_MAX},
        // Halves round away from zero: 1 x 1 / 2 and 1 x 5 / 2 past a dead zone of 2 in 4.
        {"a half rounds up", 7, 8, 0, 50, 1, 1},
        {"a negative half rounds down", 1, 8, 0, 50, 1, -1},
        {"two and a half", 7, 8, 0, 50, 5, 3},
        {"minus two and a half", 1, 8, 0, 50, 5, -3},
        {"under a half", 7, 10, 0, 0, 1, 0},
        {"over a half", 8, 10, 0, 0, 1, 1},
    };
    // SCOPED_TRACE names the failing case in the test output.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Scale(c.Pos, c.Max, c.Min, c.DeadZone, c.Range), c.Expected);
    }
}

TEST(DXInputScale, StaysWithinTheRangeOverTheWholeTravel) {
    // Tries every position of the travel; ASSERT stops at the first one out of range instead of
    // reporting thousands.
    for (int32_t pos = 0; pos <= JoystickAxisMax; ++pos) {
        const int32_t scaled = Scale(pos, JoystickAxisMax, 0, 50, 1000);
        ASSERT_LE(scaled, 1000) << pos;
        ASSERT_GE(scaled, -1000) << pos;
    }
}

// A keyboard and a pad the test holds, read through the component.
class DXInputTest : public ::testing::Test {
  protected:
    // Declared before Input, so the platform exists before TDXInput is built from it, once for
    // each of its two arguments.
    platform::HeadlessPlatform Machine;
    TDXInput Input{Machine, Machine};

    // Sets each key down, or up when down is false; the keys stay as set until changed.
    void Hold(std::initializer_list<int> keys, bool down = true) {
        for (const int key : keys)
            Machine.setKeyDown(key, down);
    }
    void Release(std::initializer_list<int> keys) { Hold(keys, false); }

    // The states that are on after a poll.
    std::vector<int> Poll(bool active = true) {
        Input.Update(active);
        std::vector<int> on;
        // States are listed in ascending order, so every expected list must be ascending too.
        for (int state = 0; state < DXInputStateCount; ++state)
            if (Input.States[state])
                on.push_back(state);
        return on;
    }
};

using States = std::vector<int>;

TEST_F(DXInputTest, ComesWithTheStoredKeyTable) {
    TKeyAssigns expected{};
    expected[isUp] = {'K', vk::Up, 104};
    expected[isDown] = {'J', vk::Down, 98};
    expected[isLeft] = {'H', vk::Left, 100};
    expected[isRight] = {'L', vk::Right, 102};
    expected[isButton1] = {'Z', vk::Space, 0};
    expected[isButton2] = {'X', vk::Return, 0};
    expected[isButton9] = {113, 0, 0};
    EXPECT_EQ(Input.Keyboard.Assigns, expected);
    // Defaults: reading only while active, pad 0, a dead zone of 50 and a Y range of 1000.
    EXPECT_TRUE(Input.ActiveOnly);
    EXPECT_EQ(Input.Joystick.ID, 0);
    EXPECT_EQ(Input.Joystick.DeadZoneX, 50);
    EXPECT_EQ(Input.Joystick.RangeY, 1000);
}

TEST_F(DXInputTest, AnyKeyOfAStateHoldsIt) {
    Hold({'K', vk::Up});
    EXPECT_EQ(Poll(), States{isUp});
    Release({'K'});
    // Releasing one of a state's two keys keeps the state while the other is held.
    EXPECT_EQ(Poll(), States{isUp});
    Hold({vk::Numpad0 + 6, vk::F1 + 1, 'Z'});
    EXPECT_EQ(Poll(), (States{isUp, isRight, isButton1, isButton9}));
    Release({vk::Up, vk::Numpad0 + 6, vk::F1 + 1, 'Z'});
    EXPECT_EQ(Poll(), States{});
}

TEST_F(DXInputTest, KeysOutsideTheCodesCountForNothing) {
    // The codes -1 and vk::Count lie outside the key codes. Holding Quote must not set the state
    // through either of them.
    Input.Keyboard.Assigns[isButton3] = {-1, vk::Count, 0};
    Hold({vk::Quote}); // the apostrophe has its own code, not the Right arrow's
    EXPECT_EQ(Poll(), States{});
}

TEST_F(DXInputTest, AChangeMadeToTheStatesLastsUntilTheDevicesChange) {
    Hold({vk::Up});
    ASSERT_EQ(Poll(), States{isUp});
    // A state cleared or set by hand survives a poll while the devices stay unchanged. When Up is
    // released and pressed again, isUp comes back, and isButton5, which no device holds, stays
    // throughout.
    Input.States.reset(isUp);
    Input.States.set(isButton5);
    EXPECT_EQ(Poll(), States{isButton5});
    Release({vk::Up});
    EXPECT_EQ(Poll(), States{isButton5});
    Hold({vk::Up});
    EXPECT_EQ(Poll(), (States{isUp, isButton5}));
}

TEST_F(DXInputTest, AnUnboundOrDisabledDeviceAddsNothing) {
    Hold({vk::Space});
    // Button bit 1 is isButton2, while Space is keyboard isButton1. With the keyboard unbound, its
    // own States still hold isButton1, but it no longer reaches the merged States.
    Machine.setJoystick(JoystickState{.buttons = 0b10});
    ASSERT_EQ(Poll(), (States{isButton1, isButton2}));
    Input.Keyboard.BindInputStates = false;
    EXPECT_EQ(Poll(), States{isButton2});
    EXPECT_TRUE(Input.Keyboard.States[isButton1]);
    Input.Keyboard.BindInputStates = true;
    Input.Joystick.Enabled = false;
    EXPECT_EQ(Poll(), States{isButton1});
}

TEST_F(DXInputTest, NothingIsReadWhileTheApplicationIsInTheBackground) {
    Hold({vk::Left});
    Machine.setJoystick(JoystickState{.y = 0, .buttons = 1});
    const States held{isUp, isLeft, isButton1};
    ASSERT_EQ(Poll(), held);
    // An inactive poll under ActiveOnly clears every state and leaves the pad's Y reading at 0.
    // Once ActiveOnly is off, an inactive poll reads the devices again.
    EXPECT_EQ(Poll(false), States{});
    EXPECT_EQ(Input.Joystick.Y, 0);
    EXPECT_EQ(Poll(true), held);
    Input.ActiveOnly = false;
    EXPECT_EQ(Poll(false), held);
}

TEST_F(DXInputTest, APadSteersWithItsAxesAndFiresWithItsButtons) {
    struct TCase {
        const char* What;
        JoystickState Pad;
        States Expected;
    };
    // An axis at 0 steers up or left and one at its maximum steers down or right. Bit n of the
    // buttons is button n + 1, so bit 31 is isButton32.
    const TCase cases[] = {
        {"at rest", {}, {}},
        {"stick right", {.x = JoystickAxisMax}, {isRight}},
        {"stick left", {.x = 0}, {isLeft}},
        {"stick up", {.y = 0}, {isUp}},
        {"stick down", {.y = JoystickAxisMax}, {isDown}},
        {"a little right", {.x = Deflected(40)}, {}},
        {"down and left", {.x = Deflected(-75), .y = Deflected(75)}, {isDown, isLeft}},
        {"the third axis steers nothing", {.z = 0}, {}},
        {"south is button 1", {.buttons = 1}, {isButton1}},
        {"west is button 2", {.buttons = 2}, {isButton2}},
        {"the last button", {.buttons = 1u << 31}, {isButton32}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Machine.setJoystick(c.Pad);
        EXPECT_EQ(Poll(), c.Expected);
    }
    Machine.setJoystick(JoystickState{.x = Deflected(75), .y = 0, .z = JoystickAxisMax});
    Poll();
    // The same numbers as Scale's cases: 75 % with a dead zone of 50 gives 500, and the ends give
    // ±1000.
    EXPECT_EQ(Input.Joystick.X, 500);
    EXPECT_EQ(Input.Joystick.Y, -1000);
    EXPECT_EQ(Input.Joystick.Z, 1000);
    // With no pad reported, the states clear and X falls back to 0.
    Machine.setJoystick(std::nullopt);
    EXPECT_EQ(Poll(), States{});
    EXPECT_EQ(Input.Joystick.X, 0);
}

TEST_F(DXInputTest, ReadsThePadItsIdNames) {
    Machine.setJoystick(JoystickState{.buttons = 1});
    Input.Joystick.ID = 1;
    // With ID set to 1, the pad set on the machine adds no state, so the component reads only the
    // pad its ID names.
    EXPECT_EQ(Poll(), States{});
}

} // namespace
