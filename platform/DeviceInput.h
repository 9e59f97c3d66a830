#pragma once

#include "Events.h"

#include <variant>

namespace platform {

// What the keyboard, the mouse, the game pads and the window manager report, before the input rules
// (InputRules.h) decide what the game hears of it.
struct DeviceInput {
    enum class Kind {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Motion,
        Wheel,
        FocusLost,
        FocusGained,
        PadButtonUp
    };

    Kind kind = Kind::KeyDown;
    int key = 0;      // virtual-key code (Keys.h); 0 when the game has none for the key
    bool alt = false; // KeyUp: Alt was held
    MouseButton button = MouseButton::Left;
    int x = 0; // pointer on the picture, origin top left
    int y = 0;
    int dx = 0; // Motion: relative motion
    int dy = 0;
    int notches = 0; // Wheel: positive away from the user
    PadButton pad = PadButton::South;

    bool operator==(const DeviceInput&) const = default;

    static DeviceInput keyDown(int virtualKey) {
        return {.kind = Kind::KeyDown, .key = virtualKey};
    }
    static DeviceInput keyUp(int virtualKey, bool alt = false) {
        return {.kind = Kind::KeyUp, .key = virtualKey, .alt = alt};
    }
    static DeviceInput buttonDown(MouseButton button, int x, int y) {
        return {.kind = Kind::ButtonDown, .button = button, .x = x, .y = y};
    }
    static DeviceInput buttonUp(MouseButton button, int x, int y) {
        return {.kind = Kind::ButtonUp, .button = button, .x = x, .y = y};
    }
    static DeviceInput motion(int x, int y, int dx, int dy) {
        return {.kind = Kind::Motion, .x = x, .y = y, .dx = dx, .dy = dy};
    }
    static DeviceInput wheel(int notches) { return {.kind = Kind::Wheel, .notches = notches}; }
    static DeviceInput focusLost() { return {.kind = Kind::FocusLost}; }
    static DeviceInput focusGained() { return {.kind = Kind::FocusGained}; }
    static DeviceInput padButtonUp(PadButton button) {
        return {.kind = Kind::PadButtonUp, .pad = button};
    }
};

// Input as it reaches a platform: device input that the rules judge, or an event that needs no
// rules (a close request, a session's end) and goes to the game as it is.
using Incoming = std::variant<DeviceInput, Event>;

} // namespace platform
