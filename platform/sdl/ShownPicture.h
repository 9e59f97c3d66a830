#pragma once

#include "platform/Pixels.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

// The picture the window shows now. The menus draw the same picture fifty times a second; a
// frame that brings nothing new need not go through the renderer, since the window still holds
// it. Anything that may have cost the window its contents makes the next picture go through.
class ShownPicture {
  public:
    // True when the picture must be shown: it differs from the one shown, or that one is lost.
    // It is then remembered as the one shown.
    bool replaceWith(const PixelView& picture) {
        const auto width = static_cast<size_t>(picture.width);
        const auto height = static_cast<size_t>(picture.height);
        size_t row = 0;
        if (FKnown && width == FWidth && height == FHeight) {
            while (row < height && std::memcmp(rowOf(picture, row), FPixels.data() + row * width,
                                               width * sizeof(uint32_t)) == 0)
                ++row;
            if (row == height)
                return false;
        } else {
            FPixels.resize(width * height);
            FWidth = width;
            FHeight = height;
        }
        // The rows above the first that differs are equal already.
        for (; row < height; ++row)
            std::memcpy(FPixels.data() + row * width, rowOf(picture, row),
                        width * sizeof(uint32_t));
        FKnown = true;
        return true;
    }

    void forget() { FKnown = false; }

  private:
    static const uint32_t* rowOf(const PixelView& picture, size_t row) {
        return picture.pixels + row * static_cast<size_t>(picture.pitch);
    }

    std::vector<uint32_t> FPixels;
    size_t FWidth = 0;
    size_t FHeight = 0;
    bool FKnown = false;
};

} // namespace platform
