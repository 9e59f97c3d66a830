/*
 * Lays soil along the road's profile over a backdrop, and keys the underground part of a standing
 * picture. ComposeGround paints each column from its ground surface down to the field's bottom,
 * writing the same pixels into the background and into a strip that starts at road::GroundStripY.
 */
#include "GroundArt.h"

#include "battle/RoadProfile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

TGroundArt ComposeGround(const TSurface& backdrop, const TSurface& soil, TColor key) {
    if (backdrop.Width() != 800 || backdrop.Height() != 600)
        throw std::runtime_error("the backdrop must be 800 x 600");
    const int depth = road::FieldBottom - road::GroundStripY;
    if (soil.Width() != backdrop.Width() || soil.Height() < depth)
        throw std::runtime_error("the soil must be 800 wide and at least " + std::to_string(depth) +
                                 " high");

    TGroundArt art{backdrop, TSurface(backdrop.Width(), depth)};
    art.Strip.Fill(key);
    for (int x = 0; x < backdrop.Width(); ++x) {
        const int surface = road::GroundTop(x);
        // Starting at the later of the surface and the strip's top keeps the strip row
        // non-negative; soil row y - surface puts the soil's row 0 on the surface.
        for (int y = std::max(surface, road::GroundStripY); y < road::FieldBottom; ++y) {
            // Only the low 24 bits of the soil pixel are kept.
            const uint32_t ground = soil.Pixel(x, y - surface) & 0xFFFFFF;
            art.Background.SetPixel(x, y, ground);
            art.Strip.SetPixel(x, y - road::GroundStripY, ground);
        }
    }
    return art;
}

void KeyBelowRoad(TSurface& picture, int left, int top, TColor key) {
    // Rows from the ground surface in picture coordinates down are keyed, clamped to 0 when the
    // surface lies above the picture. Example: left 100, top 300, GroundTop(100) = 450 keys rows
    // 150 and below of column 0.
    for (int x = 0; x < picture.Width(); ++x)
        for (int y = std::max(road::GroundTop(left + x) - top, 0); y < picture.Height(); ++y)
            picture.SetPixel(x, y, key);
}
