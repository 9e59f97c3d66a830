#pragma once

#include "sprites/ImageSprite.h"

// The bunker in the middle of the field: the body the aircraft aim at, and its top.
class TBunker : public TImageSprite {
  public:
    explicit TBunker(TSprite* AParent);
};

class TBunkerVerh : public TImageSprite {
  public:
    explicit TBunkerVerh(TSprite* AParent);
};

// The strength strips of the bottom panel, shrinking from the right: the vehicle's armour and
// the bunker's strength.
class TPolosa1 : public TImageSprite {
  public:
    explicit TPolosa1(TSprite* AParent);
    void Render() override;
};

class TPolosa2 : public TImageSprite {
  public:
    explicit TPolosa2(TSprite* AParent);
    void Render() override;
};
