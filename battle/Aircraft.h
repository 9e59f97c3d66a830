#pragma once

#include "sprites/ImageSprite.h"

#include <array>
#include <cstdint>
#include <string_view>

// The five kinds of enemy aircraft: strength (also the points for shooting one down), the
// damage of what they launch, how often, and how it flies.
struct TAircraftKind {
    std::string_view Stem; // picture: stem + "L" entering at the left, + "R" at the right
    int8_t HitPoints;
    uint8_t Damage;
    uint8_t FireRate;
    std::string_view ShotRight; // empty: drops soldiers instead
    std::string_view ShotLeft;
    std::string_view Sound;
    uint8_t RotationRight; // flying left the rotation is negated
    double StepScale;
};

inline constexpr std::array<TAircraftKind, 6> AircraftKinds{{
    {},
    {"Shtr", 10, 2, 5, "Bullet2", "Bullet2", "Shot", 32, 1.0},
    {"Bomb", 20, 5, 1, "Bomba", "Bomba", "Roket", 196, 0.05},
    {"Tr", 30, 1, 1, "", "", "", 0, 0},
    {"Vert", 20, 3, 3, "RaketaR1", "RaketaL1", "Roket", 32, 0.15},
    {"Reakt", 30, 5, 2, "RaketaR1", "RaketaL1", "Roket", 32, 0.15},
}};

// The troop carrier.
inline constexpr int CarrierKind = 3;

// An enemy aircraft crossing the sky from one side edge to the other, launching projectiles
// down its way (the carrier drops soldiers instead) until the player's shots bring it down.
class TETransport : public TImageSpriteEx {
  public:
    TETransport(TSprite* AParent, int AKind, bool FromRight);

    uint8_t Kind;
    uint8_t Damage;
    uint8_t FireRate;
    bool FlyingRight;
    double Speed;
    int8_t HitPoints;
    bool FireReady = false;
    int32_t FireTimer = 0;
    int32_t BornLevel;

    void CollideWith(TSprite* Other, bool& Done) override;
    void Advance(int Tick) override;

  private:
    void DropSoldier();
    void Fire();
};
