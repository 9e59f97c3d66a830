#pragma once

#include "sprites/ImageSprite.h"

#include <array>
#include <cstdint>

// Where the vehicle stands when a game starts and whenever a freeze ends: its hull's bottom
// on the ground line.
inline constexpr double VehicleStartX = 370;
inline constexpr int GroundLineY = 496;

// The player's vehicle: the hull, and the battle state the whole game reads through it.
class TPlayer : public TImageSprite {
  public:
    explicit TPlayer(TSprite* AParent);

    int32_t Health = 100;
    uint8_t CurrentWeapon = 1;
    uint8_t WeaponCycle = 0;
    uint8_t Lives = 0;
    std::array<int32_t, 8> Ammo{}; // weapons 1..7
    bool Shown = true;
};

// The ground the shots burst on.
class TNiz : public TImageSprite {
  public:
    explicit TNiz(TSprite* AParent);
};

// Takes the vehicle off the field.
void RemovePlayer();
