/*
 * Tests image-backed sprites: how the frame position is clamped or wrapped by Advance, pixel-exact
 * hits between frames of one shared picture, where the drawn box lands, and how the extended
 * sprite reports the whole surface as its bounds yet collides by its own box. HalfFilled builds
 * the two-frame picture that several tests share.
 */
#include "sprites/ImageSprite.h"

#include <gtest/gtest.h>

namespace {

// Key fills the pixels the tests treat as see-through, and Ink fills the opaque ones.
constexpr uint32_t Key = 0, Ink = 0xFFFFFF;

// A 4 x 4 frame with only its left half opaque, then a fully opaque one.
std::unique_ptr<TPictureCollectionItem> HalfFilled() {
    auto s = std::make_shared<TSurface>(8, 4);
    // With PatternWidth 4 the 8 x 4 picture gives two frames: frame 0 is opaque only in columns 0
    // and 1, and frame 1 (columns 4 to 7) is opaque everywhere.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            s->SetPixel(x, y, x < 2 || x >= 4 ? Ink : Key);
    auto item = std::make_unique<TPictureCollectionItem>();
    item->Picture = s;
    item->PatternWidth = 4;
    item->Prepare();
    return item;
}

TEST(ImageSprite, FramePositionStaysInRange) {
    TSpriteEngine engine;
    auto* s = new TImageSprite(&engine);
    s->FrameCount = 4;
    s->FramePos = 4; // set past the end: pulled back to the last frame
    s->Advance(7);
    EXPECT_EQ(s->FramePos, 3);
    s->FrameSpeed = 0.5;
    s->FramePos = 1;
    s->Advance(0); // the 256th frame moves nothing
    EXPECT_EQ(s->FramePos, 1);
    // A speed of 0.5 over 2 ticks moves 1 frame, so the position goes from 1 to 2.
    s->Advance(2);
    EXPECT_EQ(s->FramePos, 2);
    s->FrameLooped = true;
    // Looped: 2 + 0.5 * 6 = 5, which wraps to 1 with 4 frames. With speed -1, 1 - 3 = -2 wraps to
    // 2.
    s->Advance(6);
    EXPECT_EQ(s->FramePos, 1); // 2 + 3 wraps past 4
    s->FrameSpeed = -1;
    s->Advance(3);
    EXPECT_EQ(s->FramePos, 2); // 1 - 3 wraps back
    s->FrameStart = 5;
    // FrameIndex adds FrameStart to the position: 5 + 2.
    EXPECT_EQ(s->FrameIndex(), 7);
}

TEST(ImageSprite, PixelExactHitsOnlyWhereBothShow) {
    auto image = HalfFilled();
    TSpriteEngine engine;
    auto* a = new TImageSprite(&engine);
    auto* b = new TImageSprite(&engine);
    for (auto* s : {a, b}) {
        s->Image = image.get();
        s->Width = s->Height = 4;
        s->PixelExact = true;
    }
    struct Case {
        double bx;
        int bFrame;
        bool hit;
    };
    const Case cases[] = {
        {2, 0, false},                // b's opaque half lies over a's transparent half
        {1, 0, true},  {4, 1, false}, // only touching
        {3, 1, false},                // a solid frame over a's transparent column
        {-3, 1, true},
    };
    // a stays at X 0 on frame 0. At bx 1, b's opaque column 1 lies on a's opaque column 1. At bx
    // -3, b's solid frame reaches a's opaque column 0.
    for (const auto& c : cases) {
        b->X = c.bx;
        b->FrameStart = c.bFrame;
        EXPECT_EQ(a->HitTest(b) && b->HitTest(a), c.hit) << c.bx << " frame " << c.bFrame;
        // The engine holds only a and b, so a's pass counts at most one hit.
        EXPECT_EQ(a->TestCollisions(), c.hit ? 1 : 0);
    }
}

TEST(ImageSprite, DrawRectCentresThePicture) {
    auto image = HalfFilled();
    TSpriteEngine engine;
    auto* s = new TImageSprite(&engine);
    s->Image = image.get();
    s->X = 10.7;
    s->Y = 20;
    s->Width = 9;
    s->Height = 4;
    // X 10.7 becomes a left edge of 12 for a 9-wide box.
    EXPECT_EQ(s->DrawRect(), Bounds(12, 20, 9, 4));
}

TEST(ImageSpriteEx, CoversTheSurfaceForPassesButHitsByItsOwnBox) {
    TSurface surface(800, 600);
    TSpriteEngine engine;
    engine.SetSurface(&surface);
    auto* big = new TImageSpriteEx(&engine);
    big->X = 100;
    big->Width = big->Height = 10;
    auto* plain = new TSprite(&engine);
    plain->X = 500;
    plain->Width = plain->Height = 10;
    // GetBounds is the surface's client rect, but the pass below finds plain at X 500 only once it
    // is moved to 105, inside big's box from 100 to 110.
    EXPECT_EQ(big->GetBounds(), surface.ClientRect());
    EXPECT_EQ(big->TestCollisions(), 0);
    plain->X = 105;
    EXPECT_EQ(big->TestCollisions(), 1);
}

} // namespace
