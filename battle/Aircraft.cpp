#include "Aircraft.h"

#include "BattleServices.h"
#include "EnemyFire.h"
#include "Explosions.h"
#include "Levels.h"
#include "Paratroops.h"
#include "Weapons.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Random.h"
#include "shell/Sound.h"
#include "sprites/Round.h"

#include <string>

TETransport::TETransport(TSprite* AParent, int AKind, bool FromRight)
    : TImageSpriteEx(AParent), Kind(static_cast<uint8_t>(AKind)),
      Damage(AircraftKinds[AKind].Damage), FireRate(AircraftKinds[AKind].FireRate),
      FlyingRight(!FromRight), Speed(0), HitPoints(AircraftKinds[AKind].HitPoints),
      BornLevel(G.Level) {
    UseBattlePicture(*this, std::string(AircraftKinds[AKind].Stem) + (FromRight ? "R" : "L"));
    const int s = Random(6) + 2;
    X = FromRight ? 800 : -Width;
    Speed = FromRight ? -s : s;
    Y = Random(41) + 70;
    SetZ(3);
}

void TETransport::Advance(int Tick) {
    TImageSpriteEx::Advance(Tick);
    // An aircraft of a game that has ended launches and sounds nothing over the menu.
    if (!OnGameScreens()) {
        Kill();
        return;
    }
    if (G.Level != BornLevel)
        Kill();
    if (Frozen())
        return;
    X += Speed;
    if (X > 800 || X + Width < 0) {
        if (G.ETransportCount > 0)
            --G.ETransportCount;
        Kill();
        return;
    }
    ++FireTimer;
    if (Kind == CarrierKind)
        DropSoldier();
    else
        Fire();
    TestCollisions();
}

void TETransport::DropSoldier() {
    if (!Chance(G.TEPeriod) || G.TECount >= 6)
        return;
    const double centre = X + Width / 2.0;
    if (centre <= 50 || centre >= 750)
        return;
    ++G.TECount;
    new TE(BattleEngine(), centre, Random(2) + 2);
}

// Ready once its interval has passed, it then launches with a chance of one in four a tick;
// the interval restarts when it becomes ready, not when it launches.
void TETransport::Fire() {
    const TAircraftKind& kind = AircraftKinds[Kind];
    if (FireReady && Random(4) == 0) {
        FireReady = false;
        PlaySoundIfOn(std::string(kind.Sound));
        auto* shot = new TBullet3(BattleEngine());
        shot->Image = &BattlePicture(std::string(FlyingRight ? kind.ShotRight : kind.ShotLeft));
        shot->StepScaleX = shot->StepScaleY = kind.StepScale;
        shot->VelX = FlyingRight ? 50 : -50;
        shot->VelY = 50;
        shot->Rotation = FlyingRight ? kind.RotationRight : TurnByte(-kind.RotationRight);
        shot->Damage = Damage;
        shot->X = X + Width / 2.0;
        shot->Y = Y + Height - Height / 4.0;
        shot->SetZ(5);
        shot->BornLevel = G.Level;
    }
    if (FireTimer > Round(1000.0 / Form1->DXTimer1.Interval / FireRate)) {
        FireTimer = 0;
        FireReady = true;
    }
}

// One kill, one score and one explosion: an aircraft already brought down in this collision
// pass lets further shots fly on.
void TETransport::CollideWith(TSprite* Other, bool&) {
    auto* shot = dynamic_cast<TBullet1*>(Other);
    if (!shot || HitPoints <= 0)
        return;
    shot->Kill();
    HitPoints = static_cast<int8_t>(HitPoints - shot->Damage);
    if (HitPoints <= 0) {
        G.LastExplosion = new TVzriv(BattleEngine(), X + Width / 2.0, Y + Height / 2.0);
        G.AddPoints(AircraftKinds[Kind].HitPoints);
        if (G.ETransportCount > 0)
            --G.ETransportCount;
        Kill();
        CountLevelKill();
    }
    const double x = shot->X + shot->Width / 2.0;
    if (shot->Damage > 9)
        G.LastExplosion = new TVzriv(BattleEngine(), x, Y + Height - Height / 4.0);
    else
        G.LastSmallExplosion = new TVzrivSmall(BattleEngine(), x, Y + Height - Height / 8.0);
}
