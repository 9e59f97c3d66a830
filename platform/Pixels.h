#pragma once

#include <cstdint>

namespace platform {

// A view of 32-bit pixels 0x00RRGGBB, rows `pitch` pixels apart. The game owns the memory.
struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

} // namespace platform
