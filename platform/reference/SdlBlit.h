#pragma once

#include "platform/Pixels.h"

#include <cstdint>
#include <memory>

namespace platform {

// SDL's own colour-keyed blit of a picture onto one destination, kept only so benchmarks can
// measure our drawing against it in the same run.
class SdlKeyedBlit {
  public:
    // With rle, SDL encodes the picture's runs first, its fastest keyed path.
    SdlKeyedBlit(const PixelView& picture, uint32_t key, bool rle, const PixelView& dest);
    ~SdlKeyedBlit();
    SdlKeyedBlit(const SdlKeyedBlit&) = delete;
    SdlKeyedBlit& operator=(const SdlKeyedBlit&) = delete;

    void blit(int x, int y);

  private:
    struct Surfaces;
    std::unique_ptr<Surfaces> FSurfaces;
};

} // namespace platform
