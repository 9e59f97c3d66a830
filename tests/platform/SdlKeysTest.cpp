/*
 * Checks that platform::virtualKeyFor turns an SDL keycode and scancode pair into the game's
 * virtual key code. There is one table row per case and a single test that runs every row. Each
 * row gives the key's symbol (what the layout produces) and its position (where it sits on the
 * board), so rows where the two disagree show which one wins. The row's name is streamed into each
 * failed expectation, so a failing row can be found without counting.
 */
#include "platform/sdl/SdlKeys.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

namespace {

// One translation case: the name labels failures, and expected is the virtual key code, or 0 where
// no code should come out.
struct KeyCase {
    const char* name;
    // The keycode, which follows the keyboard layout; in the "digit row without digit symbol" row
    // it is an ampersand sitting on the 1 key, and the position decides instead.
    SDL_Keycode symbol;
    // The scancode, fixed by the key's place; it decides whenever the symbol is not a letter,
    // digit or punctuation the code knows, as in the row with keycode 0x0444 on scancode A that
    // expects 'A'.
    SDL_Scancode position;
    // F12 is expected at F1 + 11 and keypad 9 at Numpad0 + 9, so both runs of codes must stay
    // contiguous; left and right ctrl both expect the one Control code.
    int expected;
};

// Symbols decide for letters, digits and punctuation so layouts work; positions decide the rest.
const KeyCase keyCases[] = {
    {"letter", SDLK_a, SDL_SCANCODE_A, 'A'},
    {"last letter", SDLK_z, SDL_SCANCODE_Z, 'Z'},
    {"letter moved by layout", SDLK_z, SDL_SCANCODE_Y, 'Z'},
    {"letter of another script falls back to position", 0x0444, SDL_SCANCODE_A, 'A'},
    {"digit", SDLK_0, SDL_SCANCODE_0, '0'},
    {"digit row without digit symbol", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
    {"digit 9", SDLK_9, SDL_SCANCODE_9, '9'},
    {"return", SDLK_RETURN, SDL_SCANCODE_RETURN, platform::vk::Return},
    {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, platform::vk::Return},
    {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, platform::vk::Escape},
    {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, platform::vk::Space},
    {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, platform::vk::Back},
    {"tab", SDLK_TAB, SDL_SCANCODE_TAB, platform::vk::Tab},
    {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, platform::vk::Left},
    {"up", SDLK_UP, SDL_SCANCODE_UP, platform::vk::Up},
    {"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, platform::vk::Right},
    {"down", SDLK_DOWN, SDL_SCANCODE_DOWN, platform::vk::Down},
    {"page up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, platform::vk::PageUp},
    {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, platform::vk::PageDown},
    {"home", SDLK_HOME, SDL_SCANCODE_HOME, platform::vk::Home},
    {"end", SDLK_END, SDL_SCANCODE_END, platform::vk::End},
    {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, platform::vk::Insert},
    {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, platform::vk::Delete},
    {"left ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, platform::vk::Control},
    {"right ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, platform::vk::Control},
    {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, platform::vk::Shift},
    {"left alt", SDLK_LALT, SDL_SCANCODE_LALT, platform::vk::Alt},
    {"pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, platform::vk::Pause},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, platform::vk::F1},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, platform::vk::F1 + 11},
    {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, platform::vk::Numpad0},
    {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, platform::vk::Numpad0 + 9},
    {"keypad multiply", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, platform::vk::Multiply},
    {"keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, platform::vk::Add},
    {"keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, platform::vk::Subtract},
    {"keypad period", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, platform::vk::Decimal},
    {"keypad divide", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, platform::vk::Divide},
    {"semicolon", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, platform::vk::Semicolon},
    {"backquote", SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, platform::vk::Backquote},
    {"comma moved by layout", SDLK_COMMA, SDL_SCANCODE_M, platform::vk::Comma},
    {"left bracket", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, platform::vk::LeftBracket},
    {"quote", SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, platform::vk::Quote},
    {"no code: print screen", SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0},
    {"menu key", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, platform::vk::Applications},
    {"left Windows key", SDLK_LGUI, SDL_SCANCODE_LGUI, platform::vk::LeftWindows},
};

// EXPECT_EQ rather than ASSERT_EQ, so one wrong row does not hide the rows after it.
TEST(SdlKeys, TranslatesToVirtualKeys) {
    for (const KeyCase& c : keyCases)
        EXPECT_EQ(platform::virtualKeyFor(c.symbol, c.position), c.expected) << c.name;
}

} // namespace
