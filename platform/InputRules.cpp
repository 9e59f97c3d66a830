/*
 * Turns device input into queued game events while tracking held keys, the pointer, keyboard focus
 * and a pending left press. take sends raw device input through apply, which hands keys to key and
 * buttons to button and handles motion, wheel, focus and pad releases itself; ready-made events
 * skip the rules and queue as they are. next hands the queue out first in, first out.
 * modalBoxClosed reuses apply with a made-up focus loss and gain, so it clears held keys exactly
 * as a real focus change does.
 */
#include "InputRules.h"

namespace platform {

namespace {

Event ofType(EventType type) {
    Event e;
    e.type = type;
    return e;
}

// Only codes 1..vk::Count-1 pass, which keeps every FDown index in range: 255 is accepted, while
// 0, negatives and 256 are dropped.
bool hasCode(int virtualKey) {
    return virtualKey > 0 && virtualKey < vk::Count;
}

} // namespace

void InputRules::setPictureSize(int width, int height) {
    FPictureWidth = width;
    FPictureHeight = height;
}

// The other alternative is a finished Event, queued without any of the focus or picture rules.
void InputRules::take(const Incoming& incoming) {
    if (const auto* input = std::get_if<DeviceInput>(&incoming))
        apply(*input);
    else
        FReady.push_back(std::get<Event>(incoming));
}

// Neither the code nor the focus is checked here, and FDown is left alone.
void InputRules::postKeyUp(int virtualKey) {
    Event e = ofType(EventType::KeyUp);
    e.key = virtualKey;
    FReady.push_back(e);
}

void InputRules::apply(const DeviceInput& input) {
    using Kind = DeviceInput::Kind;
    switch (input.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
        key(input);
        return;
    case Kind::ButtonDown:
    case Kind::ButtonUp:
        button(input);
        return;
    case Kind::Motion: {
        FPointerX = input.x;
        FPointerY = input.y;
        Event e = ofType(EventType::MouseMove);
        e.x = input.x;
        e.y = input.y;
        e.dx = input.dx;
        e.dy = input.dy;
        FReady.push_back(e);
        return;
    }
    case Kind::Wheel: {
        // A wheel report with no notches queues nothing.
        if (input.notches == 0)
            return;
        Event e = ofType(EventType::MouseWheel);
        e.wheel = input.notches;
        // The position comes from the last Motion or button input, and stays 0, 0 before either.
        e.x = FPointerX;
        e.y = FPointerY;
        FReady.push_back(e);
        return;
    }
    case Kind::FocusLost:
        // Releases while away never reach us, so nothing may stay held.
        FDown.fill(false);
        FLeftPressed = false;
        FKeyboardFocus = false;
        FReady.push_back(ofType(EventType::FocusLost));
        return;
    case Kind::FocusGained:
        FKeyboardFocus = true;
        FReady.push_back(ofType(EventType::FocusGained));
        return;
    case Kind::PadButtonUp:
        // Without keyboard focus a pad release is dropped, not delayed.
        if (FKeyboardFocus) {
            Event e = ofType(EventType::PadButtonUp);
            e.pad = input.pad;
            FReady.push_back(e);
        }
        return;
    }
}

void InputRules::key(const DeviceInput& input) {
    if (!hasCode(input.key))
        return;
    if (input.kind == DeviceInput::Kind::KeyDown) {
        // A press without focus is not recorded, so its later release only clears an already false
        // entry.
        if (FKeyboardFocus)
            FDown[input.key] = true;
        return;
    }
    // The held state clears even without focus, but the release is reported only with it.
    FDown[input.key] = false;
    if (FKeyboardFocus) {
        Event e = ofType(EventType::KeyUp);
        e.key = input.key;
        e.alt = input.alt;
        FReady.push_back(e);
    }
}

void InputRules::button(const DeviceInput& input) {
    const bool down = input.kind == DeviceInput::Kind::ButtonDown;
    FPointerX = input.x;
    FPointerY = input.y;
    if (input.button == MouseButton::Left) {
        const bool over = overPicture(input.x, input.y);
        // A Click needs both the press and the release over the picture; it is pushed before the
        // MouseUp below, so it comes out first.
        if (!down && FLeftPressed && over) {
            Event click = ofType(EventType::Click);
            click.x = input.x;
            click.y = input.y;
            FReady.push_back(click);
        }
        // Any left release clears the pending press, and so does a press outside the picture.
        FLeftPressed = down && over;
    }
    Event e = ofType(down ? EventType::MouseDown : EventType::MouseUp);
    e.button = input.button;
    e.x = input.x;
    e.y = input.y;
    FReady.push_back(e);
}

bool InputRules::overPicture(int x, int y) const {
    // The bounds are half-open: at width 800, x 799 is over the picture and x 800 is not. Before
    // setPictureSize both sizes are 0, so nothing is over it and no Click happens.
    return x >= 0 && x < FPictureWidth && y >= 0 && y < FPictureHeight;
}

void InputRules::modalBoxClosed() {
    // The loss must come first: it clears every held key and the pending press, and turns focus
    // off; the gain then turns focus back on. Both events are queued.
    apply(DeviceInput::focusLost());
    apply(DeviceInput::focusGained());
}

// On an empty queue out is left untouched.
bool InputRules::next(Event& out) {
    if (FReady.empty())
        return false;
    out = FReady.front();
    FReady.pop_front();
    return true;
}

bool InputRules::isDown(int virtualKey) const {
    return hasCode(virtualKey) && FDown[virtualKey];
}

void InputRules::setDown(int virtualKey, bool down) {
    if (hasCode(virtualKey))
        FDown[virtualKey] = down;
}

} // namespace platform
