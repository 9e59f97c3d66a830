#pragma once

#include "Rect.h"
#include "platform/Pixels.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Colours are 0x00RRGGBB throughout the game.
using TColor = uint32_t;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return (TColor(r) << 16) | (TColor(g) << 8) | TColor(b);
}

// A 32-bit picture in memory: the back buffer and every picture drawn into it.
class TSurface {
  public:
    TSurface() = default;
    TSurface(int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    uint32_t* Row(int y) { return FPixels.data() + static_cast<size_t>(y) * FWidth; }
    const uint32_t* Row(int y) const { return FPixels.data() + static_cast<size_t>(y) * FWidth; }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint32_t c) { Row(y)[x] = c; }

    void Fill(TColor color);
    void FillRect(const TRect& r, TColor color); // clipped to the surface

    platform::PixelView View();

  private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<uint32_t> FPixels;
};
