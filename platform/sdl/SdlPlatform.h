#pragma once

#include "platform/Platform.h"

#include <memory>

namespace platform {

// The real machine: an SDL2 window, its events, the desktop's shell.
std::unique_ptr<Platform> createSdlPlatform();

} // namespace platform
