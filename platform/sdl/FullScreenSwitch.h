#pragma once

#include <SDL_video.h>

namespace platform {

// Maximise and minimise reach us as window state changes after the fact, from the user's frame
// buttons and from our own switches to and from full screen alike. True for a change our switch
// caused: any while the switch is under way, and a maximise while in full screen, which is how
// window managers describe a full-screen window. Only the others are the user's commands.
inline bool causedByFullScreenSwitch(Uint8 windowEvent, bool switching, bool fullScreen) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_MAXIMIZED:
        return switching || fullScreen;
    case SDL_WINDOWEVENT_MINIMIZED:
        return switching;
    default:
        return false;
    }
}

} // namespace platform
