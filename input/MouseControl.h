#pragma once

#include "platform/Events.h"

// The mouse outside the battle: what the pointer is over, and what a click does. The click is
// also how the keyboard activates the item it selected.
void DXDraw1MouseMove(int X, int Y);
void DXDraw1Click();
void DXDraw1MouseDown(platform::MouseButton Button);
void DXDraw1MouseUp(platform::MouseButton Button);
// Buttons held while the window loses the focus are released there, unseen by the game.
void MouseButtonsReleased();
