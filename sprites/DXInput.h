#pragma once

#include "platform/Platform.h"

#include <array>
#include <bitset>
#include <cstdint>

// The input states, numbered as the bits of a state set: four directions, then 32 buttons.
enum TDXInputState : int {
    isUp = 0,
    isDown,
    isLeft,
    isRight,
    isButton1,
    isButton2,
    isButton3,
    isButton4,
    isButton5,
    isButton6,
    isButton7,
    isButton8,
    isButton9,
    isButton10,
    isButton11,
    isButton12,
    isButton13,
    isButton14,
    isButton15,
    isButton16,
    isButton17,
    isButton18,
    isButton19,
    isButton20,
    isButton21,
    isButton22,
    isButton23,
    isButton24,
    isButton25,
    isButton26,
    isButton27,
    isButton28,
    isButton29,
    isButton30,
    isButton31,
    isButton32,
};

constexpr int DXInputStateCount = isButton32 + 1;
using TDXInputStates = std::bitset<DXInputStateCount>;

// Three keys for each state (virtual-key codes, 0 for none); any of them held puts it on.
constexpr int KeysPerState = 3;
using TKeyAssigns = std::array<std::array<int, KeysPerState>, DXInputStateCount>;

// The table the component comes with: K, J, H, L, the arrows and the keypad for the directions,
// Z or Space for button 1, X or Enter for button 2, F2 for button 9.
TKeyAssigns DefaultKeyAssigns();

class TKeyboardDevice {
  public:
    explicit TKeyboardDevice(platform::Keyboard& source) : FSource(source) {}

    bool Enabled = true;
    bool BindInputStates = true; // its states join the combined set
    TKeyAssigns Assigns = DefaultKeyAssigns();
    TDXInputStates States;

    // reading false: every key reads as up.
    void Update(bool reading);

  private:
    platform::Keyboard& FSource;
};

class TJoystickDevice {
  public:
    explicit TJoystickDevice(platform::Joysticks& source) : FSource(source) {}

    bool Enabled = true;
    bool BindInputStates = true;
    int ID = 0; // the ID-th pad plugged in, counting from 0
    int32_t DeadZoneX = 50, DeadZoneY = 50, DeadZoneZ = 50; // per cent of the half travel
    int32_t RangeX = 1000, RangeY = 1000, RangeZ = 1000;
    // The last poll: axes scaled to -Range..Range, bit i of Buttons for button i.
    int32_t X = 0, Y = 0, Z = 0;
    uint32_t Buttons = 0;
    TDXInputStates States;

    // reading false, or no pad: everything reads as released and centred.
    void Update(bool reading);

  private:
    platform::Joysticks& FSource;
};

// The battle's controls as states polled once a frame from the keyboard and the joystick, so every
// sprite sees the same set during one frame.
class TDXInput {
  public:
    TDXInput(platform::Keyboard& keyboard, platform::Joysticks& joysticks)
        : Keyboard(keyboard), Joystick(joysticks) {}

    bool ActiveOnly = true; // nothing is read while the application is not the active one
    TKeyboardDevice Keyboard;
    TJoystickDevice Joystick;
    // The combined set. It follows the devices' union: a state turns on when the union gains it
    // and off when the union loses it, so a change made here between polls lasts until the devices
    // change.
    TDXInputStates States;

    void Update(bool appActive);

  private:
    TDXInputStates FOldStates; // the previous poll's union
};

// A joystick axis position on a travel from Min to Max, scaled to -Range..Range around the middle
// of the travel, with DeadZone per cent of each half reading as 0. The quotient is rounded to the
// nearest, halves away from zero.
int32_t Scale(int32_t Pos, int32_t Max, int32_t Min, int32_t DeadZone, int32_t Range);
