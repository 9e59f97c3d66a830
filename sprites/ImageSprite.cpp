/*
 * Image sprites show the frame at FrameStart plus the whole part of FramePos. Advance moves
 * FramePos by FrameSpeed per tick, and the frame is drawn centred in the sprite's box. HitTest
 * refines the engine's rectangle pass: with PixelExact set and both sides holding pictures,
 * PatternsOverlap compares the opaque pixels where the two placed frames cross. TImageSpriteEx
 * instead stretches the frame to its own box from TrueRect, turns and fades it. It reports the
 * whole surface as its bounds, so the engine's rectangle tests measure it against the entire
 * surface.
 */
#include "ImageSprite.h"

#include "Surface.h"

#include <algorithm>
#include <cmath>

int TImageSprite::FrameIndex() const {
    return FrameStart + static_cast<int>(std::trunc(FramePos));
}

TRect TImageSprite::DrawRect() {
    TRect r = GetBounds();
    if (Image) {
        // The picture is centred by halving the size difference, truncated toward zero: a 32-wide
        // box with a 20-wide picture gives dx 6, and a picture larger than the box gives a
        // negative offset, e.g. (10 - 15) / 2 = -2.
        const int dx = (Width - Image->Width()) / 2, dy = (Height - Image->Height()) / 2;
        r = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
    }
    return r;
}

void TImageSprite::Advance(int Tick) {
    FramePos += FrameSpeed * Tick;
    if (FrameLooped) {
        if (FrameCount > 0) {
            // Wraps into [0, FrameCount): with 4 frames, 9.5 loses 2 * 4 and becomes 1.5, while
            // -1.5 has a truncated quotient of 0, stays as it is, and the next test lifts it to
            // 2.5.
            FramePos -= std::trunc(FramePos / FrameCount) * FrameCount;
            if (FramePos < 0)
                FramePos += FrameCount;
        } else {
            FramePos = 0;
        }
        return;
    }
    // The negated comparison stops a FramePos at or past the end on the last frame; with
    // FrameCount 0 this sets -1, which the following test turns into 0.
    if (!(FrameCount > FramePos)) {
        FramePos = FrameCount - 1;
        FrameSpeed = 0;
    }
    if (FramePos < 0) {
        FramePos = 0;
        FrameSpeed = 0;
    }
}

void TImageSprite::Render() {
    if (!Image || !Engine() || !Engine()->Surface())
        return;
    const TRect r = DrawRect();
    Image->DrawFrame(*Engine()->Surface(), r.Left, r.Top, FrameIndex());
}

bool TImageSprite::HitTest(TSprite* Other) {
    auto* other = dynamic_cast<TImageSprite*>(Other);
    // A true answer leaves the engine's rectangle test as the verdict; only this sprite's
    // PixelExact is consulted, and only against another image sprite.
    if (!other || !PixelExact)
        return true;
    const TRect mine = DrawRect(), theirs = other->DrawRect();
    if (!Image || !other->Image) {
        // Without pictures only the placed rectangles can be compared.
        return OverlapRect(mine, theirs);
    }
    // Both frames go in at their drawn top-left corners, so the pixel comparison lines up with
    // what Render shows.
    return PatternsOverlap(*Image, FrameIndex(), mine.Left, mine.Top, *other->Image,
                           other->FrameIndex(), theirs.Left, theirs.Top);
}

bool PatternsOverlap(const TPictureCollectionItem& Image1, int Frame1, int X1, int Y1,
                     const TPictureCollectionItem& Image2, int Frame2, int X2, int Y2) {
    // A frame counts only if its index lies in the picture's pattern range and the picture is
    // prepared; otherwise its rectangle is the picture's full size at the origin and the answer
    // rests on rectangles alone.
    const bool has1 = Frame1 >= 0 && Frame1 < Image1.PatternTotal() && Image1.Prepared();
    const bool has2 = Frame2 >= 0 && Frame2 < Image2.PatternTotal() && Image2.Prepared();
    const TRect p1 =
        has1 ? Image1.PatternRect(Frame1) : Bounds(0, 0, Image1.Width(), Image1.Height());
    const TRect p2 =
        has2 ? Image2.PatternRect(Frame2) : Bounds(0, 0, Image2.Width(), Image2.Height());
    // Everything below works in the first frame's coordinates, with the second frame offset by
    // (dx, dy).
    const int dx = X2 - X1, dy = Y2 - Y1;
    if (!OverlapRect(Bounds(0, 0, p1.Width(), p1.Height()),
                     Bounds(dx, dy, p2.Width(), p2.Height())))
        return false;
    // Without both frames and both pixel sources, the rectangle overlap just found is the answer.
    if (!has1 || !has2 || !Image1.Picture || !Image2.Picture)
        return true;
    // w and h are the size of the shared area: with widths 10 and 8 and dx 6, w = min(10 - 6, 8 -
    // 0) = 4, starting at column 6 of the first frame and column 0 of the second.
    const int w = std::min(p1.Width() - std::max(dx, 0), p2.Width() - std::max(-dx, 0));
    const int h = std::min(p1.Height() - std::max(dy, 0), p2.Height() - std::max(-dy, 0));
    const int x1 = p1.Left + std::max(dx, 0), y1 = p1.Top + std::max(dy, 0);
    const int x2 = p2.Left + std::max(-dx, 0), y2 = p2.Top + std::max(-dy, 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row1 = Image1.Picture->Row(y1 + y) + x1;
        const uint32_t* row2 = Image2.Picture->Row(y2 + y) + x2;
        // The first pixel that is opaque in both, meaning neither equals its picture's colour key,
        // ends the search.
        for (int x = 0; x < w; ++x)
            if (!Image1.IsColorKey(row1[x]) && !Image2.IsColorKey(row2[x]))
                return true;
    }
    return false;
}

TRect TImageSpriteEx::TrueRect() const {
    return Bounds(static_cast<int>(std::trunc(WorldX())), static_cast<int>(std::trunc(WorldY())),
                  Width, Height);
}

void TImageSpriteEx::Render() {
    if (!Image || !Engine() || !Engine()->Surface())
        return;
    TSurface& dest = *Engine()->Surface();
    const TRect r = TrueRect();
    // Only the low 8 bits of Angle count, so 256 draws like 0 and needs no rotation.
    if ((Angle & 255) == 0) {
        if (Alpha >= 255)
            Image->DrawFrameStretched(dest, r, FrameIndex());
        else
            Image->DrawFrameBlended(dest, r, FrameIndex(), Alpha);
    } else if (Alpha >= 255) {
        // The rotated forms take the box's centre point and its size rather than its corners.
        Image->DrawFrameRotated(dest, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, Width, Height,
                                FrameIndex(), 0.5, 0.5, Angle);
    } else {
        Image->DrawFrameRotatedBlended(dest, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, Width,
                                       Height, FrameIndex(), 0.5, 0.5, Angle, Alpha);
    }
}

TRect TImageSpriteEx::GetBounds() {
    // Without an engine the bounds are an empty rectangle at the origin.
    return Engine() ? Engine()->SurfaceRect : TRect{};
}

bool TImageSpriteEx::HitTest(TSprite* Other) {
    if (auto* other = dynamic_cast<TImageSpriteEx*>(Other))
        return OverlapRect(TrueRect(), other->TrueRect());
    // Against any other kind of sprite, the own box meets whatever that sprite reports as its
    // bounds.
    return OverlapRect(TrueRect(), Other->GetBounds());
}
