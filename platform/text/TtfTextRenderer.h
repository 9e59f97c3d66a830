#pragma once

#include "FontResolver.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>

namespace platform {

// Text through the system's fonts: families resolved by fontconfig, drawn by SDL_ttf.
// Works without a display, so the headless platform shares it. Without a resolver given, the
// system's font configuration is read when the first text needs it. A family that cannot be had
// throws FontError once; its texts are left out after that.
std::unique_ptr<TextRenderer> createTtfTextRenderer(std::optional<FontResolver> resolver = {});

} // namespace platform
