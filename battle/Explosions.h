#pragma once

#include "sprites/ImageSprite.h"

#include <cstdint>

// A large explosion, centred where it happens: plays its frames once (from the second), about
// two ticks each, and hurts the vehicle the first time it touches it.
class TVzriv : public TImageSpriteEx {
  public:
    TVzriv(TSprite* AParent, double CenterX, double CenterY);
    int32_t BornLevel;
    bool HurtsPlayer = true;
    void Advance(int Tick) override;
};

// A small explosion for light hits: a frame a tick, harmless and silent.
class TVzrivSmall : public TImageSpriteEx {
  public:
    TVzrivSmall(TSprite* AParent, double CenterX, double CenterY);
    int32_t BornLevel;
    void Advance(int Tick) override;
};
