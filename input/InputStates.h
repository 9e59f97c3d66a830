#pragma once

#include "sprites/DXInput.h"

// The battle's controls among the polled input states: the gun, the drive, the weapon switch and
// the trigger.
constexpr TDXInputState InputUp = isUp;           // raise the gun
constexpr TDXInputState InputDown = isDown;       // lower the gun
constexpr TDXInputState InputLeft = isLeft;       // drive left
constexpr TDXInputState InputRight = isRight;     // drive right
constexpr TDXInputState InputButton1 = isButton1; // next weapon
constexpr TDXInputState InputButton2 = isButton2; // fire

// The game's own keys over the component's table: W, S, A, D beside the arrows and the keypad;
// Page Up, Space or Page Down for the next weapon; H or Ctrl to fire.
void AssignGameKeys(TKeyboardDevice& Keyboard);
