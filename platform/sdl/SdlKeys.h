#pragma once

#include <SDL_keyboard.h>

namespace platform {

// The virtual-key code (Keys.h) for a key, or 0 when the game has no code for it.
// Letters, digits and punctuation follow the symbol the keyboard layout puts on the key;
// keys whose symbol means nothing to the game fall back to their position.
int virtualKeyFor(SDL_Keycode symbol, SDL_Scancode position);

} // namespace platform
