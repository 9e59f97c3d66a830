/*
 * An in-memory 32-bit pixel buffer, zeroed at creation, with whole and clipped rectangular fills.
 */
#include "Surface.h"

#include <algorithm>

// Negative sizes are clamped to 0, giving an empty buffer.
TSurface::TSurface(int width, int height)
    : FWidth(std::max(width, 0)), FHeight(std::max(height, 0)),
      FPixels(static_cast<size_t>(FWidth) * FHeight, 0) {}

void TSurface::Fill(TColor color) {
    // Clearing the top byte keeps filled pixels in the 0x00RRGGBB form.
    std::fill(FPixels.begin(), FPixels.end(), color & 0xFFFFFF);
}

void TSurface::FillRect(const TRect& r, TColor color) {
    // A rectangle entirely left or right of the surface yields left >= right, and max(left, right)
    // then makes each row's range empty.
    const int left = std::max(r.Left, 0), right = std::min(r.Right, FWidth);
    const int top = std::max(r.Top, 0), bottom = std::min(r.Bottom, FHeight);
    for (int y = top; y < bottom; ++y)
        std::fill(Row(y) + left, Row(y) + std::max(left, right), color & 0xFFFFFF);
}

platform::PixelView TSurface::View() {
    return {FPixels.data(), FWidth, FHeight, FWidth};
}
