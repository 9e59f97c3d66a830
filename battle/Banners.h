#pragma once

#include "sprites/ImageSprite.h"

// The row of lives at the top of the battle.
class TLifes : public TImageSpriteEx {
  public:
    explicit TLifes(TSprite* AParent);
    void Render() override;
};

// The picture shown while the vehicle is down; visible only then.
class TScrDie : public TImageSpriteEx {
  public:
    explicit TScrDie(TSprite* AParent);
    void Advance(int Tick) override;
    void Render() override;
};
