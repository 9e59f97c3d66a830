/*
 * Maps an SDL key to a game virtual-key code in two steps. bySymbol reads the layout's symbol for
 * letters, digits and punctuation, and byPosition looks the physical scancode up in a table built
 * on first use. virtualKeyFor tries the symbol first and falls back to the position, giving 0 when
 * neither knows the key.
 */
#include "SdlKeys.h"

#include "platform/Keys.h"

#include <array>
#include <utility>

namespace platform {

namespace {

int bySymbol(SDL_Keycode symbol) {
    // SDL keycodes for letters and digits are their ASCII characters, so the ranges are
    // contiguous: SDLK_c gives LetterA + 2.
    if (symbol >= SDLK_a && symbol <= SDLK_z)
        return vk::LetterA + (symbol - SDLK_a);
    if (symbol >= SDLK_0 && symbol <= SDLK_9)
        return vk::Digit0 + (symbol - SDLK_0);
    switch (symbol) {
    case SDLK_SEMICOLON:
        return vk::Semicolon;
    case SDLK_EQUALS:
        return vk::Equals;
    case SDLK_COMMA:
        return vk::Comma;
    case SDLK_MINUS:
        return vk::Minus;
    case SDLK_PERIOD:
        return vk::Period;
    case SDLK_SLASH:
        return vk::Slash;
    case SDLK_BACKQUOTE:
        return vk::Backquote;
    case SDLK_LEFTBRACKET:
        return vk::LeftBracket;
    case SDLK_BACKSLASH:
        return vk::Backslash;
    case SDLK_RIGHTBRACKET:
        return vk::RightBracket;
    case SDLK_QUOTE:
        return vk::Quote;
    // 0 tells virtualKeyFor to try the key's position instead.
    default:
        return 0;
    }
}

using PositionTable = std::array<int, SDL_NUM_SCANCODES>;

PositionTable makePositionTable() {
    // The table is value-initialised, so every scancode not set below maps to 0.
    PositionTable table{};
    for (int i = 0; i < 26; ++i)
        table[SDL_SCANCODE_A + i] = vk::LetterA + i;
    // The digit row runs 1..9, 0.
    for (int i = 0; i < 9; ++i)
        table[SDL_SCANCODE_1 + i] = vk::Digit0 + 1 + i;
    table[SDL_SCANCODE_0] = vk::Digit0;
    // The keypad runs 1..9, 0 the same way: SDL_SCANCODE_KP_1 + 4 gives Numpad0 + 5.
    for (int i = 0; i < 9; ++i)
        table[SDL_SCANCODE_KP_1 + i] = vk::Numpad0 + 1 + i;
    table[SDL_SCANCODE_KP_0] = vk::Numpad0;
    for (int i = 0; i < 12; ++i)
        table[SDL_SCANCODE_F1 + i] = vk::F1 + i;

    // Both Shift keys, both Control keys, both Alt keys and both Enter keys each share one code,
    // so the game cannot tell the sides apart. The two GUI keys keep separate codes.
    const std::pair<SDL_Scancode, int> named[] = {
        {SDL_SCANCODE_BACKSPACE, vk::Back},
        {SDL_SCANCODE_TAB, vk::Tab},
        {SDL_SCANCODE_RETURN, vk::Return},
        {SDL_SCANCODE_KP_ENTER, vk::Return},
        {SDL_SCANCODE_LSHIFT, vk::Shift},
        {SDL_SCANCODE_RSHIFT, vk::Shift},
        {SDL_SCANCODE_LCTRL, vk::Control},
        {SDL_SCANCODE_RCTRL, vk::Control},
        {SDL_SCANCODE_LALT, vk::Alt},
        {SDL_SCANCODE_RALT, vk::Alt},
        {SDL_SCANCODE_LGUI, vk::LeftWindows},
        {SDL_SCANCODE_RGUI, vk::RightWindows},
        {SDL_SCANCODE_APPLICATION, vk::Applications},
        {SDL_SCANCODE_PAUSE, vk::Pause},
        {SDL_SCANCODE_CAPSLOCK, vk::CapsLock},
        {SDL_SCANCODE_ESCAPE, vk::Escape},
        {SDL_SCANCODE_SPACE, vk::Space},
        {SDL_SCANCODE_PAGEUP, vk::PageUp},
        {SDL_SCANCODE_PAGEDOWN, vk::PageDown},
        {SDL_SCANCODE_END, vk::End},
        {SDL_SCANCODE_HOME, vk::Home},
        {SDL_SCANCODE_LEFT, vk::Left},
        {SDL_SCANCODE_UP, vk::Up},
        {SDL_SCANCODE_RIGHT, vk::Right},
        {SDL_SCANCODE_DOWN, vk::Down},
        {SDL_SCANCODE_INSERT, vk::Insert},
        {SDL_SCANCODE_DELETE, vk::Delete},
        {SDL_SCANCODE_KP_MULTIPLY, vk::Multiply},
        {SDL_SCANCODE_KP_PLUS, vk::Add},
        {SDL_SCANCODE_KP_MINUS, vk::Subtract},
        {SDL_SCANCODE_KP_PERIOD, vk::Decimal},
        {SDL_SCANCODE_KP_DIVIDE, vk::Divide},
        {SDL_SCANCODE_NUMLOCKCLEAR, vk::NumLock},
        {SDL_SCANCODE_SCROLLLOCK, vk::ScrollLock},
        {SDL_SCANCODE_SEMICOLON, vk::Semicolon},
        {SDL_SCANCODE_EQUALS, vk::Equals},
        {SDL_SCANCODE_COMMA, vk::Comma},
        {SDL_SCANCODE_MINUS, vk::Minus},
        {SDL_SCANCODE_PERIOD, vk::Period},
        {SDL_SCANCODE_SLASH, vk::Slash},
        {SDL_SCANCODE_GRAVE, vk::Backquote},
        {SDL_SCANCODE_LEFTBRACKET, vk::LeftBracket},
        {SDL_SCANCODE_BACKSLASH, vk::Backslash},
        {SDL_SCANCODE_RIGHTBRACKET, vk::RightBracket},
        {SDL_SCANCODE_APOSTROPHE, vk::Quote},
    };
    // These are applied after the runs above. None of their scancodes falls inside those runs, so
    // nothing is overwritten.
    for (const auto& [position, code] : named)
        table[position] = code;
    return table;
}

int byPosition(SDL_Scancode position) {
    // The table is built on the first call; a static local is initialised only once, even with
    // several threads.
    static const PositionTable table = makePositionTable();
    // Scancodes outside the table's range give 0 rather than reading past it.
    return position >= 0 && position < SDL_NUM_SCANCODES ? table[position] : 0;
}

} // namespace

int virtualKeyFor(SDL_Keycode symbol, SDL_Scancode position) {
    // The symbol comes first, so letters follow the layout. On AZERTY, the key in QWERTY's Q place
    // types a and gives LetterA. A Cyrillic letter key has no symbol in a..z and falls back to its
    // position.
    if (const int code = bySymbol(symbol))
        return code;
    return byPosition(position);
}

} // namespace platform
