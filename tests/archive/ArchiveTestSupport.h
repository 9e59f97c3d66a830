/*
 * Small helpers for the archive tests: text as raw bytes, a surface flattened into one list of
 * colours, and a generated picture for round trips.
 */
#pragma once

#include "sprites/Surface.h"

#include <cstdint>
#include <string_view>
#include <vector>

inline std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Rows go in order from y = 0, each Width() colours long, which is the order TDibFixture::Expected
// uses.
inline std::vector<TColor> Pixels(const TSurface& s) {
    std::vector<TColor> all;
    for (int y = 0; y < s.Height(); ++y)
        all.insert(all.end(), s.Row(y), s.Row(y) + s.Width());
    return all;
}

// A picture whose every pixel differs from its neighbours.
inline TSurface Gradient(int width, int height) {
    TSurface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixel(x, y, RGB(uint8_t(x * 37), uint8_t(y * 53), uint8_t(x + y)));
    return s;
}
