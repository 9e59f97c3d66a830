#pragma once

#include "platform/DeviceInput.h"

#include <SDL_events.h>

#include <optional>

namespace platform {

// What an SDL event means, before the input rules judge it: device input, a window or session
// event for the game as it is, or nothing.
std::optional<Incoming> translateSdlEvent(const SDL_Event& sdl);

} // namespace platform
