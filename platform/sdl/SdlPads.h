#pragma once

#include "platform/Platform.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <vector>

namespace platform {

// The game pads plugged in, in the order they came, as the battle polls them. Pads SDL knows the
// layout of are read by where their controls sit: the left stick and the D-pad steer and aim, the
// south button is button 0, the west one button 1. Any other joystick gives its first three axes,
// its first hat as the D-pad and its first 32 buttons as they are numbered.
class SdlPads {
  public:
    SdlPads() = default;
    ~SdlPads() { close(); }
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Starts SDL's pad support and takes the pads already plugged in; false without that support,
    // and then the game simply sees no pad.
    bool open();
    void close();
    // Pads coming and going; other events are left alone.
    void take(const SDL_Event& sdl);
    bool read(int index, JoystickState& out) const;

  private:
    struct Pad {
        SDL_JoystickID id;
        SDL_GameController* controller; // null for a pad without a known layout
        SDL_Joystick* joystick;
    };

    void added(int deviceIndex);
    void removed(SDL_JoystickID id);
    static void closePad(const Pad& pad);

    std::vector<Pad> FPads;
    bool FOpen = false;
};

} // namespace platform
