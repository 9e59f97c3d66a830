#pragma once

#include "sprites/ImageSprite.h"
#include "sprites/SpriteRef.h"

#include <array>
#include <cstdint>

class TWeapon;
class TVerhTela;

// Where the vehicle stands when a game starts and whenever a freeze ends: its hull's bottom
// on the ground line.
inline constexpr double VehicleStartX = 370;
inline constexpr int GroundLineY = 496;

// The player's vehicle: the hull, and the battle state the whole game reads through it. The
// turret and the gun stand beside it in the engine and follow it when they are drawn.
class TPlayer : public TImageSprite {
  public:
    explicit TPlayer(TSprite* AParent);

    int32_t TrackFrame = 0;
    bool FacingRight = true;
    bool FacingLeft = false;
    double DriveSpeed = 1.0;
    int32_t Health = 100;
    int32_t TickCount = 0;
    uint8_t CurrentWeapon = 1;
    uint8_t WeaponCycle = 0;
    TSpriteRef<TVerhTela> Turret;
    TSpriteRef<TWeapon> Gun;
    int32_t GunAngle = 90; // degrees: 0 straight up, 90 level forward; -1 unset
    int32_t LastGunAngle = 0;
    uint8_t Lives = 0;
    std::array<int32_t, 8> Ammo{}; // weapons 1..7
    bool Shown = true;

    void Advance(int Tick) override;
    void Render() override;
    void CollideWith(TSprite* Other, bool& Done) override;

    void DriveRight();
    void DriveLeft();
    // One drive step without clearing the mouse's drive request, as mouse steering takes it.
    void DriveStep(bool Right);
    // Sets the height from the road under the front of the vehicle.
    void FollowTerrain(bool Right);
    // What a supply crate of this kind gives.
    void PickUpDrop(int Kind);
};

// The turret housing on the hull; its picture follows the gun's elevation.
class TVerhTela : public TImageSprite {
  public:
    explicit TVerhTela(TSprite* AParent);
    void Render() override;
};

// The ground the shots burst on.
class TNiz : public TImageSprite {
  public:
    explicit TNiz(TSprite* AParent);
};

// Takes the vehicle off the field: turret, gun and hull.
void RemovePlayer();
