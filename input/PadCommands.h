#pragma once

#include "platform/Events.h"

// A pad drives the menus as the keys do: on every screen but the battle the D-pad is the arrows,
// the south button Enter and the east button Escape. In the battle, where the pad's stick and
// buttons are polled instead, Start is Escape. The keys go round the game's own key handler.
void PadButtonReleased(platform::PadButton Button);
