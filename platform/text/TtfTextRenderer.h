#pragma once

#include "platform/Platform.h"

#include <memory>

namespace platform {

// Text through the system's fonts: families resolved by fontconfig, drawn by SDL_ttf.
// Works without a display, so the headless platform shares it.
std::unique_ptr<TextRenderer> createTtfTextRenderer();

} // namespace platform
