#pragma once

#include "ImageList.h"
#include "Sprite.h"

// A sprite that shows one frame of a picture, centred in its box.
class TImageSprite : public TSprite {
  public:
    explicit TImageSprite(TSprite* AParent) : TSprite(AParent) {}

    int FrameCount = 0;
    bool FrameLooped = false;
    double FramePos = 0;
    double FrameSpeed = 0;
    int FrameStart = 0;
    TPictureCollectionItem* Image = nullptr;
    bool PixelExact = false;

    int FrameIndex() const;
    TRect DrawRect();

    void Advance(int Tick) override;
    void Render() override;
    bool HitTest(TSprite* Other) override;
};

// A sprite drawn stretched to its box, turned and faded.
class TImageSpriteEx : public TImageSprite {
  public:
    explicit TImageSpriteEx(TSprite* AParent) : TImageSprite(AParent) {}

    int Angle = 0; // 1/256 of a turn, clockwise; only the low 8 bits count
    int Alpha = 255;

    // Its own box, where GetBounds answers with the whole surface.
    TRect TrueRect() const;

    void Render() override;
    TRect GetBounds() override;
    bool HitTest(TSprite* Other) override;
};

// Whether two frames placed at (x1, y1) and (x2, y2) have an opaque pixel in common.
bool PatternsOverlap(const TPictureCollectionItem& Image1, int Frame1, int X1, int Y1,
                     const TPictureCollectionItem& Image2, int Frame2, int X2, int Y2);
