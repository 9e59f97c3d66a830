/*
 * Builds platform::Event values for expected results. Each builder starts from a default Event
 * with only the type set, then fills just the fields that kind of event carries, so comparisons
 * see defaults everywhere else. GoogleTest finds the PrintTo overloads through argument-dependent
 * lookup in namespace platform, so a failed EXPECT_EQ prints every field of an Event or
 * DeviceInput instead of raw bytes.
 */
#pragma once

#include "platform/DeviceInput.h"
#include "platform/Events.h"

#include <ostream>

// Expected game events, written as briefly as the tests read them, and printed readably when a
// comparison fails.
namespace platform {

inline Event ofType(EventType type) {
    Event e;
    e.type = type;
    return e;
}

// alt defaults to false, which is what a release made without Alt is expected to carry.
inline Event keyUpEvent(int virtualKey, bool alt = false) {
    Event e = ofType(EventType::KeyUp);
    e.key = virtualKey;
    e.alt = alt;
    return e;
}

inline Event mouseEvent(EventType type, MouseButton button, int x, int y) {
    Event e = ofType(type);
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
}

inline Event clickEvent(int x, int y) {
    return mouseEvent(EventType::Click, MouseButton::Left, x, y);
}

inline Event moveEvent(int x, int y, int dx, int dy) {
    Event e = ofType(EventType::MouseMove);
    e.x = x;
    e.y = y;
    e.dx = dx;
    e.dy = dy;
    return e;
}

// A wheel event carries the pointer position as well as the notch count.
inline Event wheelEvent(int notches, int x, int y) {
    Event e = ofType(EventType::MouseWheel);
    e.wheel = notches;
    e.x = x;
    e.y = y;
    return e;
}

inline Event sysCommandEvent(int command) {
    Event e = ofType(EventType::SysCommand);
    e.command = command;
    return e;
}

inline Event padEvent(PadButton button) {
    Event e = ofType(EventType::PadButtonUp);
    e.pad = button;
    return e;
}

// Enum fields are cast to int so they print as numbers.
inline void PrintTo(const Event& e, std::ostream* out) {
    *out << "{type " << static_cast<int>(e.type) << " key " << e.key << " alt " << e.alt
         << " button " << static_cast<int>(e.button) << " at " << e.x << "," << e.y << " by "
         << e.dx << "," << e.dy << " wheel " << e.wheel << " command " << e.command << " pad "
         << static_cast<int>(e.pad) << "}";
}

inline void PrintTo(const DeviceInput& d, std::ostream* out) {
    *out << "{kind " << static_cast<int>(d.kind) << " key " << d.key << " alt " << d.alt
         << " button " << static_cast<int>(d.button) << " at " << d.x << "," << d.y << " by "
         << d.dx << "," << d.dy << " notches " << d.notches << " pad " << static_cast<int>(d.pad)
         << "}";
}

} // namespace platform
