#pragma once

#include "sprites/DXInput.h"

// The game's own keys over the component's table: W, S, A, D beside the arrows and the keypad;
// Page Up, Space or Page Down for the next weapon; H or Ctrl to fire.
void AssignGameKeys(TKeyboardDevice& Keyboard);
