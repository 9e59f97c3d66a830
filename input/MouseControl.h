#pragma once

#include "platform/Events.h"

// The mouse: in the battle it steers and aims by its movement (DX, DY) alone; elsewhere what
// the pointer is over (X, Y) is selected, and a click activates it. The click is also how the
// keyboard activates the item it selected.
void DXDraw1MouseMove(int X, int Y, int DX, int DY);
void DXDraw1Click();
void DXDraw1MouseDown(platform::MouseButton Button);
void DXDraw1MouseUp(platform::MouseButton Button);
// Either way the wheel turns, the next weapon, while there is a vehicle.
void FormMouseWheelDown();
// Buttons held while the window loses the focus are released there, unseen by the game.
void MouseButtonsReleased();
