#include "platform/sdl/SdlPads.h"

#include <gtest/gtest.h>

namespace {

using platform::JoystickAxisMax;
using platform::JoystickAxisRest;
using platform::JoystickState;
using platform::SdlPads;

// SDL's own stand-in pads, plugged in and out while the pads are open.
class SdlPadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping from SetUp also skips the test body, so no test runs against pads that failed
        // to open.
        if (!Pads.open())
            GTEST_SKIP() << "no pad support here";
    }

    // Plugs in a stand-in pad; its device index, or -1 where SDL has none.
    int Plug(SDL_JoystickType type, int axes, int buttons, int hats) {
        const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        // Draining here lets SdlPads take the device-added event before the caller reads or looks
        // up the handle.
        TakeEvents();
        return index;
    }

    // The stand-in pad's handle, to move its controls.
    static SDL_Joystick* Handle(int index) {
        // SDL_JoystickFromInstanceID only finds a joystick that is already open, here opened by
        // SdlPads when it took the added event; the tests assert the result is not null.
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }

    void TakeEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Pads.take(e);
    }

    JoystickState Read(int index = 0) {
        // Virtual devices' new values reach SDL's state and event queue on update, so update must
        // come before draining.
        SDL_JoystickUpdate();
        TakeEvents();
        JoystickState state;
        EXPECT_TRUE(Pads.read(index, state));
        return state;
    }

    SdlPads Pads;
};

TEST_F(SdlPadsTest, APadWithAKnownLayoutIsReadByWhereItsControlsSit) {
    const int index = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                           SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0)
        GTEST_SKIP() << "no stand-in pads: " << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));
    SDL_Joystick* pad = Handle(index);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(Read(), JoystickState{});

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    // Full right gives JoystickAxisMax and full up gives 0, so readings are unsigned with SDL's
    // minimum at 0.
    EXPECT_EQ(Read(), (JoystickState{.x = JoystickAxisMax, .y = 0}));

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // D-pad left and down drive the same x and y as the stick; A and X land in bits 0 and 1.
    EXPECT_EQ(Read(), (JoystickState{.x = 0, .y = JoystickAxisMax, .buttons = 0b11}));

    SDL_JoystickDetachVirtual(index);
    TakeEvents();
    JoystickState gone;
    // Once the removal event is taken, slot 0 is empty and read returns false.
    EXPECT_FALSE(Pads.read(0, gone));
}

TEST_F(SdlPadsTest, AnyOtherJoystickGivesItsAxesHatAndButtonsAsNumbered) {
    const int index = Plug(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 3, 4, 1);
    if (index < 0)
        GTEST_SKIP() << "no stand-in pads: " << SDL_GetError();
    if (SDL_IsGameController(index))
        GTEST_SKIP() << "SDL knows a layout for this stand-in";
    SDL_Joystick* stick = Handle(index);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, 0, -16384);
    SDL_JoystickSetVirtualAxis(stick, 2, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(stick, 3, SDL_PRESSED);
    // -16384 reads as 16384 and SDL's maximum as JoystickAxisMax, consistent with adding 32768;
    // the untouched axis 1 sits at rest, axis 2 becomes z, and button 3 sets bit 3.
    EXPECT_EQ(Read(),
              (JoystickState{
                  .x = 16384, .y = JoystickAxisRest, .z = JoystickAxisMax, .buttons = 0b1000}));
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_RIGHTUP);
    // The hat overrides x and y: right-up gives x at its maximum and y at 0, while z and the
    // buttons keep their values.
    EXPECT_EQ(Read(), (JoystickState{
                          .x = JoystickAxisMax, .y = 0, .z = JoystickAxisMax, .buttons = 0b1000}));
    SDL_JoystickDetachVirtual(index);
}

TEST_F(SdlPadsTest, PadsCountInTheOrderTheyCame) {
    const int first = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                           SDL_CONTROLLER_BUTTON_MAX, 0);
    const int second = Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                            SDL_CONTROLLER_BUTTON_MAX, 0);
    if (first < 0 || second < 0)
        GTEST_SKIP() << "no stand-in pads: " << SDL_GetError();
    SDL_JoystickSetVirtualButton(Handle(second), SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    // Y pressed on the second pad sets bit 3, read at index 1.
    EXPECT_EQ(Read(1).buttons, 0b1000u);
    SDL_JoystickDetachVirtual(first);
    TakeEvents();
    // After the first pad leaves, the indices close up and the second pad reads at 0.
    EXPECT_EQ(Read(0).buttons, 0b1000u); // the second is the first now
    SDL_JoystickDetachVirtual(0);
}

} // namespace
