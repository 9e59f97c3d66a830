/*
 * Flips each frame of a row of equal frames about its own vertical axis, leaving every frame in
 * its slot.
 */
#include "Mirror.h"

#include <algorithm>
#include <stdexcept>
#include <string>

TSurface Mirrored(const TSurface& picture, int frameWidth) {
    // A width that does not divide the picture is refused; 240 wide with 60-wide frames gives four
    // frames.
    if (frameWidth <= 0 || picture.Width() % frameWidth != 0)
        throw std::runtime_error("the picture is not a row of frames " +
                                 std::to_string(frameWidth) + " wide");
    TSurface out(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int left = 0; left < picture.Width(); left += frameWidth)
            std::reverse_copy(picture.Row(y) + left, picture.Row(y) + left + frameWidth,
                              out.Row(y) + left);
    return out;
}
