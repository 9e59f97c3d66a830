#include "Paratroops.h"

#include "BattleServices.h"
#include "Blood.h"
#include "EnemyFire.h"
#include "Explosions.h"
#include "Levels.h"
#include "Vehicle.h"
#include "Weapons.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Random.h"
#include "shell/Sound.h"
#include "sprites/Round.h"

#include <array>
#include <string>

namespace {

// The height the carriers fly at, where everything they drop starts its fall.
constexpr double FlightY = 90;
constexpr double FallStep = 3;
constexpr double MiddleX = 400;

// Soldiers and crates keep to the ground with lines of their own, not the road the vehicle
// drives on: their feet and boxes stand where the art shows the ground under them.
struct TGroundPiece {
    int From; // the rounded point lies in From..Last
    int Last;
    int Base; // where the bottom lies at Origin
    int Origin = 0;
    int Rise = 0;
    int Run = 1;
    bool TopAtBase = false;   // Base is where the top lies, whatever the height
    bool FromFarEdge = false; // the slope is measured from the point plus the width
};

// Point: X + 35.
constexpr std::array<TGroundPiece, 6> SoldierFacingLeft{{
    {371, 564, 496},
    {565, 624, 496, 565, -7, 90},
    {625, 652, 488, 625, 15, 14},
    {653, 662, 489},
    {663, 730, 522, 663, 8, 67},
    {731, 800, 522},
}};

// Point: X + Width - 35.
constexpr std::array<TGroundPiece, 5> SoldierFacingRight{{
    {0, 162, 523},
    {163, 190, 523, 163, 10, 27},
    {191, 274, 533},
    {275, 370, 533, 275, -37, 95},
    {371, 564, 496},
}};

// Point: X, after the landing shift.
constexpr std::array<TGroundPiece, 8> CrateGround{{
    {0, 162, 493, 0, 0, 1, true},
    {163, 190, 523, 163, 10, 27, false, true},
    {191, 244, 503, 0, 0, 1, true},
    {245, 340, 533, 245, -37, 95, false, true},
    {341, 564, 496},
    {565, 624, 496, 535, -7, 90},
    {625, 664, 488, 625, 15, 14},
    {665, 800, 500, 0, 0, 1, true},
}};

// Off every piece the height stays as it was.
template <size_t N>
void PlaceOnGround(TImageSprite& Sprite, double Point, const std::array<TGroundPiece, N>& Line) {
    const int p = Round(Point);
    for (const TGroundPiece& g : Line)
        if (p >= g.From && p <= g.Last) {
            const long double along =
                static_cast<long double>(Point) + (g.FromFarEdge ? Sprite.Width : 0) - g.Origin;
            const long double slope = static_cast<long double>(g.Rise) / g.Run;
            Sprite.Y = static_cast<double>(
                static_cast<long double>(g.Base - (g.TopAtBase ? 0 : Sprite.Height)) +
                along * slope);
            return;
        }
}

// Ticks of the frame timer in so many milliseconds.
double TicksIn(double Milliseconds) {
    return Milliseconds / Form1->DXTimer1.Interval;
}

// Soldier.
constexpr int FallingLayer = 3;
constexpr int LandedLayer = 4;
constexpr int ArmourLayers = 6; // a landed armoured soldier absorbs light hits until this
constexpr int ArmouredKind = 3;
constexpr double SoldierGroundY = 495; // feet below this stand on the ground
constexpr double GroundLineReach = 35; // from the soldier's back to where he meets the ground
constexpr double ShotLevel = 39;       // below the soldier's top
constexpr int ShotSpeed = 10;
constexpr int ShotLayer = 5;
constexpr int HeavyHit = 9; // shots of more damage burst where they hit
constexpr int LightHit = 2; // shots of this damage or less meet the armour
constexpr int RemovalStep = 5;

// His shots' damage, and the points for him.
constexpr int PlainStrength = 1;
constexpr int ArmouredStrength = 3;

int SoldierStrength(int Kind) {
    return Kind == ArmouredKind ? ArmouredStrength : PlainStrength;
}

// Transport and crates.
constexpr int TransportLayer = 3;
constexpr double TransportSpeed = 3;
constexpr double DropFrom = 50; // the crates fall only over the field between these
constexpr double DropTo = 750;
constexpr int CrateKinds = 8;
constexpr int RareKind = 6;
constexpr int CrateLayer = 0;
constexpr double CrateFallsTo = 487;    // a crate's bottom falls while at or above this
constexpr double CrateLandsBelow = 491; // and lands while above this
constexpr double LandingShift = 19;
constexpr double LieMs = 9920;
constexpr double BlinkMs = 8000;
constexpr int BlinkPeriod = 32; // visible the second half first
constexpr int HiddenFrame = 20; // beyond the crate frames: draws nothing

// Goes with its level or the battle; answers whether the battle runs this tick. What is left of
// an ended game fires, drops and sounds nothing over the menu.
bool StaysInBattle(TSprite& Sprite, int32_t BornLevel) {
    if (!OnGameScreens()) {
        Sprite.Kill();
        return false;
    }
    if (G.Level != BornLevel)
        Sprite.Kill();
    return !Frozen();
}

int DrawCrateKind() {
    return Random(CrateKinds) + 1;
}

} // namespace

TE::TE(TSprite* AParent, double AX, int AKind)
    : TImageSprite(AParent), Kind(static_cast<uint8_t>(AKind)), BornLevel(G.Level) {
    UseBattlePicture(*this, "EL");
    SetZ(FallingLayer);
    FrameCount = Image->PatternTotal();
    FramePos = 1;
    X = AX;
    Y = FlightY;
}

// A frozen soldier neither falls, fires, dies nor collides.
void TE::Advance(int Tick) {
    TImageSprite::Advance(Tick);
    if (!StaysInBattle(*this, BornLevel))
        return;
    ++FireTimer;
    if (Dead) {
        if (FireTimer % RemovalStep == 0) {
            if (G.TECount > 0)
                --G.TECount;
            Kill();
        }
        return;
    }
    // A soldier the ground line left above the ground settles again before he fires.
    if (Y + Height > SoldierGroundY) {
        if (Z() == FallingLayer)
            Land();
        else
            FireCheck();
    } else {
        Y += FallStep;
    }
    TestCollisions();
}

void TE::Land() {
    SetZ(LandedLayer);
    FacingLeft = X > MiddleX;
    UseBattlePicture(*this, (FacingLeft ? "EL" : "ER") + std::to_string(Kind));
    if (FacingLeft)
        PlaceOnGround(*this, X + GroundLineReach, SoldierFacingLeft);
    else
        PlaceOnGround(*this, X + Width - GroundLineReach, SoldierFacingRight);
}

// He shoots only at a vehicle wholly in front of him.
void TE::FireCheck() {
    const TPlayer* player = G.Player;
    const bool inFront = player && ((X + Width < player->X && !FacingLeft) ||
                                    (player->X + player->Width < X && FacingLeft));
    if (inFront && FireReady) {
        FireReady = false;
        PlaySoundIfOn("Shot");
        auto* shot = new TBullet2(BattleEngine());
        shot->BornLevel = G.Level;
        shot->Damage = SoldierStrength(Kind);
        // A shot keeps no size: it is a point, and its picture is drawn around it.
        shot->Image = &BattlePicture("Bullet2");
        shot->Y = Y + ShotLevel;
        shot->X = FacingLeft ? X : X + Width;
        shot->Speed = FacingLeft ? -ShotSpeed : ShotSpeed;
        shot->SetZ(ShotLayer);
        shot->PixelExact = true;
    }
    if (FireTimer > Round(TicksIn(1000) / 2)) {
        FireTimer = 0;
        FireReady = true;
    }
}

// Every shot or explosion touching him in the pass he dies in counts in full, one that ended in
// this frame too: what the field still holds is what he meets.
void TE::CollideWith(TSprite* Other, bool&) {
    if (dynamic_cast<TVzriv*>(Other)) {
        Die(SoldierStrength(Kind));
        return;
    }
    auto* shot = dynamic_cast<TBullet1*>(Other);
    if (!shot)
        return;
    const TPlayer* player = G.Player;
    if (shot->Damage > HeavyHit && player) {
        const double midY = shot->Y + shot->Height / 2.0;
        if (player->FacingRight)
            G.LastExplosion = new TVzriv(BattleEngine(), shot->X + shot->Width, midY);
        else if (player->FacingLeft)
            G.LastExplosion = new TVzriv(BattleEngine(), shot->X, midY);
    }
    // The armour takes what the gun deals now, not what the shot left with.
    if (Kind == ArmouredKind && Z() != FallingLayer && shot->Damage <= LightHit) {
        if (Z() < ArmourLayers)
            SetZ(Z() + (player && player->Gun ? player->Gun->Damage : shot->Damage));
        else
            Die(ArmouredStrength);
    } else {
        Die(PlainStrength);
    }
    shot->Kill();
}

void TE::Die(int Points) {
    G.AddPoints(Points);
    CountSoldierKill();
    new TBlood(BattleEngine(), X + Width / 2.0, Y + Height / 2.0);
    Dead = true;
    FireTimer = 0;
}

TDTransport::TDTransport(TSprite* AParent, bool FromRight)
    : TImageSpriteEx(AParent), Speed(FromRight ? -TransportSpeed : TransportSpeed),
      BornLevel(G.Level) {
    UseBattlePicture(*this, FromRight ? "DTrR" : "DTrL");
    X = FromRight ? 800 : -Width;
    Y = FlightY;
    SetZ(TransportLayer);
}

void TDTransport::Advance(int Tick) {
    TImageSpriteEx::Advance(Tick);
    if (!StaysInBattle(*this, BornLevel))
        return;
    X += Speed;
    if (X > 800 || X + Width < 0) {
        if (G.DTransportCount > 0)
            --G.DTransportCount;
        Kill();
        return;
    }
    // The chance is drawn every tick, whether a crate may fall or not.
    const double centre = X + Width / 2.0;
    if (Chance(G.DropPeriod) && DropsMade < G.MaxDrops && centre > DropFrom && centre < DropTo) {
        ++DropsMade;
        new TObj(BattleEngine(), centre, DrawCrateKind());
    }
}

TObj::TObj(TSprite* AParent, double AX, int AKind)
    : TImageSprite(AParent),
      Kind(static_cast<uint8_t>(AKind == RareKind ? DrawCrateKind() : AKind)), BornLevel(G.Level) {
    UseBattlePicture(*this, "Objs");
    FrameCount = Image->PatternTotal();
    FramePos = Kind - 1;
    X = AX;
    Y = FlightY;
    SetZ(CrateLayer);
}

void TObj::Advance(int Tick) {
    TImageSprite::Advance(Tick);
    if (!StaysInBattle(*this, BornLevel))
        return;
    if (Y + Height <= CrateFallsTo)
        Y += FallStep;
    else if (Y + Height < CrateLandsBelow)
        Land();
    else
        LieOnGround();
}

// A crate the ground line leaves short of the ground lands again, further right.
void TObj::Land() {
    UseBattlePicture(*this, "SObjs");
    X += LandingShift;
    FrameCount = Image->PatternTotal();
    FramePos = Kind - 1;
    PlaceOnGround(*this, X, CrateGround);
}

void TObj::LieOnGround() {
    if (LieTimer >= TicksIn(LieMs))
        Kill();
    if (LieTimer >= TicksIn(BlinkMs))
        FramePos = LieTimer % BlinkPeriod < BlinkPeriod / 2 ? HiddenFrame : Kind - 1;
    ++LieTimer;
}
