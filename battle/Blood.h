#pragma once

#include "sprites/ImageSprite.h"

#include <cstdint>

// A blood splash where a soldier died or the vehicle was lost. Its lifetime is its layer: it
// rises one layer a tick and is gone after 21.
class TBlood : public TImageSpriteEx {
  public:
    TBlood(TSprite* AParent, double CenterX, double CenterY);
    int32_t BornLevel;
    void Advance(int Tick) override;
};
