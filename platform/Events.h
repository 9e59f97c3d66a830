#pragma once

#include <cstdint>

namespace platform {

// System commands a window receives from its frame buttons.
constexpr int SC_MINIMIZE = 0xF020;
constexpr int SC_MAXIMIZE = 0xF030;

enum class EventType {
    KeyUp,        // key released: key, alt
    MouseMove,    // x, y; dx, dy while the pointer is relative
    MouseDown,    // button, x, y
    MouseUp,      // button, x, y
    Click,        // left button pressed and released over the picture: x, y
    MouseWheel,   // wheel: notches, positive away from the user; x, y
    FocusGained,  // the window became the active one
    FocusLost,    // the window stopped being the active one
    CloseRequest, // the user asked the window to close
    SysCommand,   // command: SC_MINIMIZE or SC_MAXIMIZE
    Quit,         // the session asks the program to end: SIGTERM, SIGINT (Ctrl+C), logout
    PadButtonUp,  // a game pad's button released: pad
};

enum class MouseButton { Left, Right, Middle };

// A game pad's buttons by where they sit, whatever the pad prints on them.
enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight
};

struct Event {
    EventType type = EventType::KeyUp;
    int key = 0;      // virtual-key code (Keys.h)
    bool alt = false; // Alt was held when the key was released
    MouseButton button = MouseButton::Left;
    int x = 0; // pointer on the 800 x 600 picture, origin top left
    int y = 0;
    int dx = 0; // relative motion since the previous MouseMove
    int dy = 0;
    int wheel = 0;
    int command = 0;
    PadButton pad = PadButton::South;

    bool operator==(const Event&) const = default;
};

} // namespace platform
