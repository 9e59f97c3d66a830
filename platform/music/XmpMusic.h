#pragma once

#include "platform/Music.h"

#include <memory>

namespace platform {

// Tracker modules (XM and the other formats libxmp reads) rendered by libxmp.
std::unique_ptr<Music> createXmpMusic();

} // namespace platform
