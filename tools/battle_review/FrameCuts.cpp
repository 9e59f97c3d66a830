/*
 * Pixel-by-pixel copies between surfaces through Pixel and SetPixel, with no clipping of their
 * own: the caller sizes each destination to hold what lands in it.
 */
#include "FrameCuts.h"

void Paste(TSurface& dest, const TSurface& src, const TRect& from, int x, int y) {
    for (int row = from.Top; row < from.Bottom; ++row)
        for (int col = from.Left; col < from.Right; ++col)
            dest.SetPixel(x + col - from.Left, y + row - from.Top, src.Pixel(col, row));
}

// The loops run over dest's size, so frame and empty must be at least that large.
void LayDifference(TSurface& dest, const TSurface& frame, const TSurface& empty) {
    for (int y = 0; y < dest.Height(); ++y)
        for (int x = 0; x < dest.Width(); ++x)
            if (frame.Pixel(x, y) != empty.Pixel(x, y))
                dest.SetPixel(x, y, frame.Pixel(x, y));
}

TSurface Enlarged(const TSurface& src, int factor) {
    TSurface out(src.Width() * factor, src.Height() * factor);
    // Each output pixel samples the source by integer division: with factor 2, (5, 3) takes source
    // (2, 1).
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, src.Pixel(x / factor, y / factor));
    return out;
}
