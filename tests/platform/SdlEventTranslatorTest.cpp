/*
 * Checks translateSdlEvent, which maps one SDL_Event to device input for the input rules, to a
 * ready-made game event, or to nothing. Builder functions zero-initialise an SDL_Event and set
 * only the type and the union fields that each case needs. The table then pairs each event with
 * its expected result, where std::nullopt means the event is dropped.
 */
#include "GameEvents.h"

#include "platform/Keys.h"
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::DeviceInput;
using platform::EventType;
using platform::Incoming;
using platform::MouseButton;
using platform::PadButton;

// Sets both the symbol and the scancode. The expected key for SDLK_a with SDL_SCANCODE_A is
// uppercase 'A'. mod defaults to no modifiers; cases pass KMOD_LALT or KMOD_RALT to check that
// only left Alt sets the release's alt flag.
SDL_Event key(Uint32 type, SDL_Keycode symbol, SDL_Scancode position, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = symbol;
    e.key.keysym.scancode = position;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// direction says whether the wheel is reported flipped; a flipped 1 is expected to come out as -1,
// so the game sees the sign of the actual turn.
SDL_Event wheel(int y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
}

// The window event ID is narrowed to Uint8, the type of that field in SDL's window event.
SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event padButton(Uint32 type, SDL_GameControllerButton which) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(which);
    return e;
}

// For events whose meaning lies in the type alone, like SDL_QUIT, no other field is needed.
SDL_Event ofType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct MappingCase {
    const char* name;
    SDL_Event sdl;
    // Empty when the translator should drop the event, as for a side button, a window move, text
    // input, a pad press, a shoulder button or a raw joystick button; a key with no code, like
    // Print Screen, still comes through, as code 0.
    std::optional<Incoming> expected;
};

// The translator only names what happened; what the game hears of it is the input rules' call.
const MappingCase mappingCases[] = {
    {"key press", key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), DeviceInput::keyDown('A')},
    {"key release with Alt", key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_LALT),
     DeviceInput::keyUp('A', true)},
    {"key release with right Alt, AltGr on many layouts",
     key(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_RALT),
     DeviceInput::keyUp(platform::vk::Left, false)},
    {"key without a code", key(SDL_KEYUP, SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN),
     DeviceInput::keyUp(0)},
    {"left press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
     DeviceInput::buttonDown(MouseButton::Left, 10, 20)},
    {"right release", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 799, 599),
     DeviceInput::buttonUp(MouseButton::Right, 799, 599)},
    {"middle press", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2),
     DeviceInput::buttonDown(MouseButton::Middle, 1, 2)},
    {"side button", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10), std::nullopt},
    {"motion", motion(300, 200, -4, 5), DeviceInput::motion(300, 200, -4, 5)},
    {"wheel", wheel(2, SDL_MOUSEWHEEL_NORMAL), DeviceInput::wheel(2)},
    {"flipped wheel", wheel(1, SDL_MOUSEWHEEL_FLIPPED), DeviceInput::wheel(-1)},
    {"focus gained", window(SDL_WINDOWEVENT_FOCUS_GAINED), DeviceInput::focusGained()},
    {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), DeviceInput::focusLost()},
    {"close", window(SDL_WINDOWEVENT_CLOSE), platform::ofType(EventType::CloseRequest)},
    {"minimised", window(SDL_WINDOWEVENT_MINIMIZED),
     platform::sysCommandEvent(platform::SC_MINIMIZE)},
    {"maximised", window(SDL_WINDOWEVENT_MAXIMIZED),
     platform::sysCommandEvent(platform::SC_MAXIMIZE)},
    {"moved", window(SDL_WINDOWEVENT_MOVED), std::nullopt},
    {"session end", ofType(SDL_QUIT), platform::ofType(EventType::Quit)},
    {"text input", ofType(SDL_TEXTINPUT), std::nullopt},
    {"pad south", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
     DeviceInput::padButtonUp(PadButton::South)},
    {"pad east", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B),
     DeviceInput::padButtonUp(PadButton::East)},
    {"pad west", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_X),
     DeviceInput::padButtonUp(PadButton::West)},
    {"pad north", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_Y),
     DeviceInput::padButtonUp(PadButton::North)},
    {"pad back", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_BACK),
     DeviceInput::padButtonUp(PadButton::Back)},
    {"pad start", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START),
     DeviceInput::padButtonUp(PadButton::Start)},
    {"D-pad up", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP),
     DeviceInput::padButtonUp(PadButton::DPadUp)},
    {"D-pad down", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
     DeviceInput::padButtonUp(PadButton::DPadDown)},
    {"D-pad left", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
     DeviceInput::padButtonUp(PadButton::DPadLeft)},
    {"D-pad right", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
     DeviceInput::padButtonUp(PadButton::DPadRight)},
    {"a pad press is not a command", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
     std::nullopt},
    {"a shoulder button", padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
     std::nullopt},
    {"a joystick without a known layout", ofType(SDL_JOYBUTTONUP), std::nullopt},
};

TEST(SdlEventTranslator, MapsSdlEventsOntoDeviceInputAndGameEvents) {
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(c.name);
        // Comparing the optionals checks both whether something comes out and what it is, so a
        // dropped event and a produced one are told apart.
        EXPECT_EQ(platform::translateSdlEvent(c.sdl), c.expected);
    }
}

} // namespace
