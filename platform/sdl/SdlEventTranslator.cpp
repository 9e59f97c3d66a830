#include "SdlEventTranslator.h"

#include "SdlKeys.h"

#include <SDL_mouse.h>

#include <optional>

namespace platform {

namespace {

std::optional<MouseButton> buttonFor(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

Event ofType(EventType type) {
    Event e;
    e.type = type;
    return e;
}

} // namespace

bool SdlEventTranslator::isDown(int virtualKey) const {
    return virtualKey >= 0 && virtualKey < vk::Count && FDown[virtualKey];
}

void SdlEventTranslator::setPictureSize(int width, int height) {
    FPictureWidth = width;
    FPictureHeight = height;
}

void SdlEventTranslator::translate(const SDL_Event& sdl, std::deque<Event>& out) {
    switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = virtualKeyFor(sdl.key.keysym.sym, sdl.key.keysym.scancode);
        if (key == 0)
            return;
        const bool down = sdl.type == SDL_KEYDOWN;
        FDown[key] = down;
        if (!down && FKeyboardFocus) {
            Event e = ofType(EventType::KeyUp);
            e.key = key;
            e.alt = (sdl.key.keysym.mod & KMOD_ALT) != 0;
            out.push_back(e);
        }
        return;
    }
    case SDL_MOUSEMOTION: {
        FPointerX = sdl.motion.x;
        FPointerY = sdl.motion.y;
        Event e = ofType(EventType::MouseMove);
        e.x = sdl.motion.x;
        e.y = sdl.motion.y;
        e.dx = sdl.motion.xrel;
        e.dy = sdl.motion.yrel;
        out.push_back(e);
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translateButton(sdl.button, sdl.type == SDL_MOUSEBUTTONDOWN, out);
        return;
    case SDL_MOUSEWHEEL: {
        const int notches =
            sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y : sdl.wheel.y;
        if (notches == 0)
            return;
        Event e = ofType(EventType::MouseWheel);
        e.wheel = notches;
        e.x = FPointerX;
        e.y = FPointerY;
        out.push_back(e);
        return;
    }
    case SDL_WINDOWEVENT:
        translateWindow(sdl.window, out);
        return;
    case SDL_QUIT:
        out.push_back(ofType(EventType::Quit));
        return;
    default:
        return;
    }
}

void SdlEventTranslator::translateButton(const SDL_MouseButtonEvent& button, bool down,
                                         std::deque<Event>& out) {
    const std::optional<MouseButton> which = buttonFor(button.button);
    if (!which)
        return;
    FPointerX = button.x;
    FPointerY = button.y;
    Event e = ofType(down ? EventType::MouseDown : EventType::MouseUp);
    e.button = *which;
    e.x = button.x;
    e.y = button.y;
    if (*which == MouseButton::Left) {
        const bool overPicture =
            button.x >= 0 && button.x < FPictureWidth && button.y >= 0 && button.y < FPictureHeight;
        if (!down && FLeftPressed && overPicture) {
            Event click = ofType(EventType::Click);
            click.x = button.x;
            click.y = button.y;
            out.push_back(click);
        }
        FLeftPressed = down;
    }
    out.push_back(e);
}

void SdlEventTranslator::translateWindow(const SDL_WindowEvent& window, std::deque<Event>& out) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        out.push_back(ofType(EventType::FocusGained));
        return;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Releases while away never reach us, so nothing may stay held.
        FDown.fill(false);
        FLeftPressed = false;
        out.push_back(ofType(EventType::FocusLost));
        return;
    case SDL_WINDOWEVENT_CLOSE:
        out.push_back(ofType(EventType::CloseRequest));
        return;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED: {
        Event e = ofType(EventType::SysCommand);
        e.command = window.event == SDL_WINDOWEVENT_MINIMIZED ? SC_MINIMIZE : SC_MAXIMIZE;
        out.push_back(e);
        return;
    }
    default:
        return;
    }
}

} // namespace platform
