#pragma once

#include <string>

// Every key command outside the battle controls, acted on when the key is released: menu
// navigation, activation, Escape, the answer keys, pause, window or full screen, and typing.
void FormKeyUp(int Key, bool Alt);

// Types a key into a name field: letters (and the codes after them up to 100), the first one as
// it comes and later ones 32 higher, so R, E, D give "Red"; Backspace takes the last one away.
// At most 12 characters.
void TypeInto(std::string& Name, int Key);
