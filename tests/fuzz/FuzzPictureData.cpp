/*
 * Any bytes that decode to a picture are encoded and decoded again, and the second picture must
 * match the first in width, height and every pixel.
 */
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/PictureData.h"

// Any picture that decodes must encode to one with the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<TSurface> picture;
    try {
        picture = DecodePictureData({data, size});
    } catch (const EArchiveError&) {
        return 0;
    }
    // A decode can also return nothing without throwing; such input is skipped like an error.
    if (!picture)
        return 0;
    const std::optional<TSurface> again = DecodePictureData(EncodePictureData(*picture));
    if (!again || again->Width() != picture->Width() || again->Height() != picture->Height())
        __builtin_trap();
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            if (again->Pixel(x, y) != picture->Pixel(x, y))
                __builtin_trap();
    return 0;
}
