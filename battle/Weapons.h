#pragma once

#include "sprites/ImageSprite.h"

#include <cstdint>

// The gun on the vehicle: it aims, keeps the fire and switch cooldowns, spends the ammunition
// and sends the shots off.
class TWeapon : public TImageSpriteEx {
  public:
    TWeapon(TSprite* AParent, double AX, double AY, int WeaponNo);

    uint8_t Damage = 1;
    uint8_t FireRate = 3;
    double MuzzleAlong = 40.0;
    double MuzzleAcross = 4.0;
    bool FireReady = false;
    bool SwitchReady = false;
    int32_t FireTimer = 0;
    int32_t SwitchTimer = 0;

    void Render() override;
    void Advance(int Tick) override;

    void FireShot();
    // Loads the current weapon's row of the weapon table.
    void LoadWeapon(int WeaponNo);
};

// A shot: a point that flies in a straight line (the grenade turns down once past its apex)
// and is drawn turned along its flight.
class TBullet1 : public TImageSprite {
  public:
    explicit TBullet1(TSprite* AParent) : TImageSprite(AParent) {}

    int32_t BornLevel = 0;
    uint8_t Kind = 0;
    double StepScaleX = 0;
    double StepScaleY = 0;
    double VelX = 0;
    double VelY = 0;
    uint8_t Damage = 0;
    uint8_t Rotation = 0;
    double ApexX = 0;
    double ApexY = 0;

    void Render() override;
    void Advance(int Tick) override;
    void CollideWith(TSprite* Other, bool& Done) override;
};

// A weapon's icon on the bottom panel, shown while the weapon has ammunition.
class TPanelWeaps : public TImageSprite {
  public:
    TPanelWeaps(TSprite* AParent, int AWeaponNo);
    uint8_t WeaponNo;
    void Render() override;
};

class TPlayer;
// Keeps the gun's elevation within 0..105 degrees, and within the grenade launcher's range.
void LimitGunAngle(TPlayer& Player);

// Selects the next weapon that has ammunition, weapon 1 when none has.
void NextWeapon();

// Angles in 1/256 of a turn keep only their low byte, negative ones too.
inline uint8_t TurnByte(int32_t Angle) {
    return static_cast<uint8_t>(((Angle % 256) + 256) % 256);
}
