#include "ImageList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// cos(2 pi i / 256) in 16.16 fixed point.
const std::array<int32_t, 256>& CosTable() {
    static const std::array<int32_t, 256> table = [] {
        std::array<int32_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<int32_t>(std::lround(std::cos(2 * M_PI * i / 256) * 65536));
        return t;
    }();
    return table;
}

uint32_t Mix(uint32_t src, uint32_t dst, int alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int s = static_cast<int>((src >> shift) & 0xFF);
        const int d = static_cast<int>((dst >> shift) & 0xFF);
        out |= static_cast<uint32_t>((s * alpha + d * (255 - alpha)) / 255) << shift;
    }
    return out;
}

// Floor division for the fixed-point source coordinates, which go negative off the frame.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Runs no longer than a sprite is wide, the specks about it and the rows of it, cost less copied
// here than by a call: in blocks of a fixed size, the last one ending where the run ends and
// overlapping the one before, which is safe as the runs' pixels never overlap the destination.
void CopyRun(const uint32_t* src, int count, uint32_t* dst) {
    constexpr int LongRun = 64; // longer runs are left to the library's copy
    if (count > LongRun) {
        std::copy_n(src, count, dst);
    } else if (count >= 16) {
        for (int i = 0; i < count - 16; i += 16)
            std::memcpy(dst + i, src + i, 64);
        std::memcpy(dst + count - 16, src + count - 16, 64);
    } else if (count >= 8) {
        std::memcpy(dst, src, 32);
        std::memcpy(dst + count - 8, src + count - 8, 32);
    } else if (count >= 4) {
        std::memcpy(dst, src, 16);
        std::memcpy(dst + count - 4, src + count - 4, 16);
    } else if (count >= 2) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + count - 2, src + count - 2, 8);
    } else {
        dst[0] = src[0];
    }
}

} // namespace

void TPictureCollectionItem::DrawFrame(TSurface& Dest, int X, int Y, int FrameIndex) const {
    const TRect* frame = Frame(FrameIndex);
    if (!frame || X >= Dest.Width() || Y >= Dest.Height() || X <= -frame->Width() ||
        Y <= -frame->Height())
        return;
    // Clipped in frame coordinates; a frame lies inside the picture it was prepared from.
    const int left = std::max(0, -X), right = std::min(frame->Width(), Dest.Width() - X);
    const int top = std::max(0, -Y), bottom = std::min(frame->Height(), Dest.Height() - Y);
    // Locals throughout, which the copies cannot change, so nothing is read again after each.
    const int destPitch = Dest.Width();
    uint32_t* dst = Dest.Row(Y + top);
    const TFrameRuns& runs = FFrameRuns[FrameIndex];
    // An opaque picture (a full-screen background every frame) need not read what it covers.
    if (runs.Solid) {
        const int pitch = FPixels->Width();
        const uint32_t* src = FPixels->Row(frame->Top + top) + frame->Left;
        for (int y = top; y < bottom; ++y, src += pitch, dst += destPitch)
            std::copy_n(src + left, right - left, dst + (X + left));
        return;
    }
    const TRun* const allRuns = FRuns.data();
    const uint32_t* const pixels = FRunPixels.data();
    const uint32_t* rowRuns = FRowRuns.data() + runs.FirstRow + top;
    for (int y = top; y < bottom; ++y, dst += destPitch, ++rowRuns) {
        const TRun* const end = allRuns + rowRuns[1];
        for (const TRun* run = allRuns + rowRuns[0]; run != end; ++run) {
            const int from = std::max(run->Left, left), to = std::min(run->Right, right);
            if (from < to)
                CopyRun(pixels + run->Pixel + (from - run->Left), to - from, dst + (X + from));
        }
    }
}

void TPictureCollectionItem::DrawScaled(TSurface& Dest, const TRect& DestRect, int FrameIndex,
                                        int Alpha) const {
    const TRect* frame = Frame(FrameIndex);
    if (!frame || Alpha < 1 || DestRect.Width() <= 0 || DestRect.Height() <= 0)
        return;
    const int64_t dw = DestRect.Width(), dh = DestRect.Height();
    const int left = std::max(DestRect.Left, 0), right = std::min(DestRect.Right, Dest.Width());
    const int top = std::max(DestRect.Top, 0), bottom = std::min(DestRect.Bottom, Dest.Height());
    for (int y = top; y < bottom; ++y) {
        const int sy = frame->Top + static_cast<int>((y - DestRect.Top) * frame->Height() / dh);
        if (sy < 0 || sy >= Picture->Height())
            continue;
        const uint32_t* src = Picture->Row(sy);
        uint32_t* dst = Dest.Row(y);
        for (int x = left; x < right; ++x) {
            const int sx =
                frame->Left + static_cast<int>((x - DestRect.Left) * frame->Width() / dw);
            if (sx < 0 || sx >= Picture->Width() || !Opaque(src[sx]))
                continue;
            dst[x] = Alpha >= 255 ? src[sx] & 0xFFFFFF : Mix(src[sx], dst[x], Alpha);
        }
    }
}

// Most stretched draws are not stretched at all (explosions, aircraft): those take the keyed
// copy, which gives the same pixels far faster.
void TPictureCollectionItem::DrawFrameStretched(TSurface& Dest, const TRect& DestRect,
                                                int FrameIndex) const {
    const TRect* frame = Frame(FrameIndex);
    if (frame && DestRect.Width() == frame->Width() && DestRect.Height() == frame->Height())
        DrawFrame(Dest, DestRect.Left, DestRect.Top, FrameIndex);
    else
        DrawScaled(Dest, DestRect, FrameIndex, 255);
}

void TPictureCollectionItem::DrawFrameBlended(TSurface& Dest, const TRect& DestRect, int FrameIndex,
                                              int Alpha) const {
    DrawScaled(Dest, DestRect, FrameIndex, Alpha);
}

// Each destination pixel is mapped back into the frame: turned by -Angle about (X, Y), then
// scaled from Width x Height to the frame's size, sampling the nearest source pixel.
void TPictureCollectionItem::DrawRotated(TSurface& Dest, int X, int Y, int Width, int Height,
                                         int FrameIndex, double CenterX, double CenterY, int Angle,
                                         int Alpha) const {
    const TRect* frame = Frame(FrameIndex);
    if (!frame || Alpha < 1 || Width <= 0 || Height <= 0)
        return;
    const int64_t c = CosTable()[Angle & 255];
    const int64_t s = CosTable()[(Angle - 64) & 255];
    const auto cx = static_cast<int64_t>(std::llround(CenterX * Width * 65536));
    const auto cy = static_cast<int64_t>(std::llround(CenterY * Height * 65536));

    // The turned box's corners bound the pixels to visit.
    int64_t minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX, maxY = INT64_MIN;
    for (int corner = 0; corner < 4; ++corner) {
        const int64_t u = (corner & 1 ? int64_t{Width} << 16 : 0) - cx;
        const int64_t v = (corner & 2 ? int64_t{Height} << 16 : 0) - cy;
        const int64_t px = (u * c - v * s) >> 16, py = (u * s + v * c) >> 16;
        minX = std::min(minX, px), maxX = std::max(maxX, px);
        minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    const auto clampTo = [](int64_t v, int limit) {
        return static_cast<int>(std::clamp<int64_t>(v, 0, limit));
    };
    const int left = clampTo(X + FloorDiv(minX, 65536) - 1, Dest.Width());
    const int right = clampTo(X + FloorDiv(maxX, 65536) + 2, Dest.Width());
    const int top = clampTo(Y + FloorDiv(minY, 65536) - 1, Dest.Height());
    const int bottom = clampTo(Y + FloorDiv(maxY, 65536) + 2, Dest.Height());

    // Source coordinates in 16.16, stepped along each row instead of recomputed per pixel.
    const int64_t fw = frame->Width(), fh = frame->Height();
    const int64_t uStep = c * fw / Width, vStep = -s * fh / Height;
    const int64_t dx0 = (int64_t{left - X} << 16) + 32768; // pixel centres
    for (int y = top; y < bottom; ++y) {
        uint32_t* dst = Dest.Row(y);
        const int64_t dy = (int64_t{y - Y} << 16) + 32768;
        int64_t u = (((dx0 * c + dy * s) >> 16) + cx) * fw / Width;
        int64_t v = (((dy * c - dx0 * s) >> 16) + cy) * fh / Height;
        for (int x = left; x < right; ++x, u += uStep, v += vStep) {
            const int64_t sx = u >> 16, sy = v >> 16; // arithmetic shifts round down
            if (sx < 0 || sx >= fw || sy < 0 || sy >= fh)
                continue;
            const uint32_t pixel = Picture->Pixel(frame->Left + static_cast<int>(sx),
                                                  frame->Top + static_cast<int>(sy));
            if (!Opaque(pixel))
                continue;
            dst[x] = Alpha >= 255 ? pixel & 0xFFFFFF : Mix(pixel, dst[x], Alpha);
        }
    }
}

void TPictureCollectionItem::DrawFrameRotated(TSurface& Dest, int X, int Y, int Width, int Height,
                                              int FrameIndex, double CenterX, double CenterY,
                                              int Angle) const {
    DrawRotated(Dest, X, Y, Width, Height, FrameIndex, CenterX, CenterY, Angle, 255);
}

void TPictureCollectionItem::DrawFrameRotatedBlended(TSurface& Dest, int X, int Y, int Width,
                                                     int Height, int FrameIndex, double CenterX,
                                                     double CenterY, int Angle, int Alpha) const {
    DrawRotated(Dest, X, Y, Width, Height, FrameIndex, CenterX, CenterY, Angle, Alpha);
}
