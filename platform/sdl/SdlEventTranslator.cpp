/*
 * Turns one SDL event into the game's terms. Keys go through virtualKeyFor, and mouse buttons,
 * motion, wheel, pad button releases and a few window events become DeviceInput values or bare
 * Events; everything else yields nothing. Each call looks at one event and keeps no state, so
 * events may be translated in any order.
 */
#include "SdlEventTranslator.h"

#include "SdlKeys.h"

#include <SDL_gamecontroller.h>
#include <SDL_mouse.h>

namespace platform {

namespace {

// Only the three main buttons have a game meaning. Side buttons and any higher numbers give
// nothing, so translateButton drops those events.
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

// Every other Event field keeps its default value; callers set any extra field themselves, as
// translateWindow does with command.
Event ofType(EventType type) {
    Event e;
    e.type = type;
    return e;
}

std::optional<Incoming> translateButton(const SDL_MouseButtonEvent& button, bool down) {
    const std::optional<MouseButton> which = buttonFor(button.button);
    if (!which)
        return std::nullopt;
    // The coordinates are passed on as SDL reports them, relative to the window.
    return down ? DeviceInput::buttonDown(*which, button.x, button.y)
                : DeviceInput::buttonUp(*which, button.x, button.y);
}

// The names are SDL's positions, so A is the south button whatever letter the pad prints on it, as
// SdlPads::open asks of SDL.
std::optional<PadButton> padButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DPadRight;
    default:
        return std::nullopt;
    }
}

std::optional<Incoming> translateWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return DeviceInput::focusGained();
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return DeviceInput::focusLost();
    case SDL_WINDOWEVENT_CLOSE:
        return ofType(EventType::CloseRequest);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED: {
        Event e = ofType(EventType::SysCommand);
        // Minimise and maximise come through whatever caused them, including a switch to or from
        // full screen; this only says which of the two it was.
        e.command = window.event == SDL_WINDOWEVENT_MINIMIZED ? SC_MINIMIZE : SC_MAXIMIZE;
        return e;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<Incoming> translateSdlEvent(const SDL_Event& sdl) {
    switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = virtualKeyFor(sdl.key.keysym.sym, sdl.key.keysym.scancode);
        // Only the release reports whether left Alt is held; a press carries the key alone.
        if (sdl.type == SDL_KEYDOWN)
            return DeviceInput::keyDown(key);
        // Only the left Alt: on many layouts the right one is AltGr, which types, not commands.
        return DeviceInput::keyUp(key, (sdl.key.keysym.mod & KMOD_LALT) != 0);
    }
    case SDL_MOUSEMOTION:
        return DeviceInput::motion(sdl.motion.x, sdl.motion.y, sdl.motion.xrel, sdl.motion.yrel);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return translateButton(sdl.button, sdl.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
        // A flipped wheel (natural scrolling) reports y inverted. Negating it makes a positive
        // value mean the same physical turn either way.
        return DeviceInput::wheel(sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -sdl.wheel.y
                                                                                : sdl.wheel.y);
    // Only releases are translated; presses and stick motion from pads give nothing here.
    case SDL_CONTROLLERBUTTONUP:
        // Pads with a known layout only: elsewhere no button is known to be south or Start.
        if (const std::optional<PadButton> button = padButtonFor(sdl.cbutton.button))
            return DeviceInput::padButtonUp(*button);
        return std::nullopt;
    case SDL_WINDOWEVENT:
        return translateWindow(sdl.window);
    case SDL_QUIT:
        // SDL turns SIGINT and SIGTERM into this too.
        return ofType(EventType::Quit);
    default:
        return std::nullopt;
    }
}

} // namespace platform
