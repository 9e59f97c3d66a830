#pragma once

#include "sprites/ImageSprite.h"

#include <cstdint>

// A soldier dropped by a troop carrier: falls, lands on the uneven ground facing the middle of
// the field and shoots level at the vehicle when it is in front of him. Its layer tells its
// state: 3 while falling, 4 from the landing on, and for an armoured soldier 4 plus the light
// damage it has taken.
class TE : public TImageSprite {
  public:
    // X: the carrier's centre. Kind 2, or 3 for an armoured soldier with heavier shots. The
    // carrier has already counted him.
    TE(TSprite* AParent, double AX, int AKind);

    uint8_t Kind;
    bool FireReady = false;
    bool FacingLeft = false;
    int32_t FireTimer = 0; // towards the next shot; once dead, towards removal
    bool Dead = false;
    int32_t BornLevel;

    void CollideWith(TSprite* Other, bool& Done) override;
    void Advance(int Tick) override;

  private:
    void Land();
    void FireCheck();
    void Die(int Points);
};

// The supply transport: crosses the field at a fixed height and lets supply crates fall. It
// cannot be shot down.
class TDTransport : public TImageSpriteEx {
  public:
    // The caller has already counted it.
    TDTransport(TSprite* AParent, bool FromRight);

    double Speed;
    int32_t BornLevel;
    uint8_t DropsMade = 0;

    void Advance(int Tick) override;
};

// A supply crate: falls, comes to rest on the ground, lies there a while, blinks and goes. The
// vehicle picks it up by touching it.
class TObj : public TImageSprite {
  public:
    // Kind 1..8; a 6 is drawn again, which keeps the armour crate rare.
    TObj(TSprite* AParent, double AX, int AKind);

    uint8_t Kind;
    int32_t BornLevel;
    int32_t LieTimer = 1; // ticks at rest

    void Advance(int Tick) override;

  private:
    void Land();
    void LieOnGround();
};
