#pragma once

#include "sprites/ImageSprite.h"

#include <cstdint>

// What the aircraft launch: shots, bombs and rockets flying down in their direction of flight.
// They hurt the vehicle and the bunker and burst on the ground when heavy.
class TBullet3 : public TImageSprite {
  public:
    explicit TBullet3(TSprite* AParent) : TImageSprite(AParent) {}

    double StepScaleX = 0;
    double StepScaleY = 0;
    double VelX = 0;
    double VelY = 0;
    uint8_t Damage = 0;
    uint8_t Rotation = 0;
    int32_t BornLevel = 0;

    void CollideWith(TSprite* Other, bool& Done) override;
    void Render() override;
    void Advance(int Tick) override;
};

// A landed soldier's shot: level, and it keeps flying through freezes.
class TBullet2 : public TImageSprite {
  public:
    explicit TBullet2(TSprite* AParent) : TImageSprite(AParent) {}

    int32_t BornLevel = 0;
    int32_t Speed = 0;
    int32_t Damage = 0;

    void CollideWith(TSprite* Other, bool& Done) override;
    void Render() override;
    void Advance(int Tick) override;
};

// The vehicle is lost: a life less, the battle frozen until it comes back.
void LoseLife();
// The game is lost: the vehicle goes, "GAME OVER", then the name entry or the menu.
void TriggerGameOver();
// A projectile reaches the bunker: its strength falls and its pictures follow.
void DamageBunker(const TBullet3& Projectile);
