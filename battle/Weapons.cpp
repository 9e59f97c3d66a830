/*
 * The gun, its shots and the weapon icons. Each tick TWeapon::Advance aims from the keys, bounds
 * the angle with LimitGunAngle and counts two cooldowns from the frame timer's interval: one for
 * firing and one for switching. FireShot spends ammunition and sends shots off through Muzzle,
 * Line and SpawnShot, firing one shot for most weapons, two for weapon 3 and three for weapon 6.
 * NextWeapon steps the player's WeaponCycle to the next armed weapon and reloads the gun's table
 * row. A TBullet1 moves by its velocity times its step scale; the grenade turns down past its
 * apex, and a shot that meets the ground strip bursts or vanishes.
 */
#include "Weapons.h"

#include "BattleServices.h"
#include "Explosions.h"
#include "Vehicle.h"
#include "WeaponTable.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Sound.h"
#include "sprites/Round.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// 256 turn units make a full circle, so 90 degrees becomes 64.
constexpr double DegreesToTurns = 256.0 / 360;
constexpr double Radians = std::numbers::pi / 180;

// Ticks of the fire or switch cooldown at the frame timer's interval.
int32_t Cooldown(double PerSecond) {
    // Example: with a 20 ms interval and 3 shots a second, 1000 / 20 / 3 = 16.67 rounds to 17. The
    // timer must exceed that, so the gun is ready again every 18 ticks.
    return Round(1000.0 / Form1->DXTimer1.Interval / PerSecond);
}

std::string GunPicture(const TPlayer& Player) {
    return (Player.FacingRight ? "WeaponR" : "WeaponL") + std::to_string(Player.CurrentWeapon);
}

struct TShotLine {
    uint8_t Rotation;
    double VelX;
    double VelY;
};

struct TPoint {
    double X;
    double Y;
};

// The shot along the gun turned by Offset degrees (the fan's outer shots), for the facing.
TShotLine Line(const TPlayer& Player, double Width, int Offset) {
    // a is 0 with the gun level (GunAngle 90) and negative when it points up. Example: GunAngle 60
    // gives a = -30 and turns = Round(-21.33) = -21. Facing right that is byte 235 with a
    // negative, upward VelY; facing left the rotation and VelX are mirrored.
    const int a = Player.GunAngle - 90 + Offset;
    const int32_t turns = Round(a * DegreesToTurns);
    const double vx = std::cos(a * Radians) * Width, vy = std::sin(a * Radians) * Width;
    if (Player.FacingRight)
        return {TurnByte(turns), vx, vy};
    return {TurnByte(-turns), -vx, vy};
}

// The muzzle for a barrel whose mouth sits Along the barrel and Across it from the pivot.
TPoint Muzzle(const TPlayer& Player, double Along, double Across) {
    // The mouth is taken in polar form around the pivot (X+18 or X+62, Y-10), the same pivot
    // Render turns the picture about. Along is never zero in the table, so the atan is defined.
    const double r = std::sqrt(Along * Along + Across * Across);
    const double theta = (Player.GunAngle - 90) * Radians + std::atan(Across / Along);
    const double y = Player.Y - 10 + r * std::sin(theta);
    if (Player.FacingRight)
        return {Player.X + 18 + r * std::cos(theta), y};
    return {Player.X + 62 - r * std::cos(theta), y};
}

void SpawnShot(const TWeapon& Gun, const TPlayer& Player, const TShotLine& Line, const TPoint& At,
               const TPoint& Apex) {
    const TWeaponRow& row = WeaponTable[Player.CurrentWeapon];
    // The velocity comes from the gun picture's width times the line's cosine and sine. The step
    // scale then shrinks both axes alike, for example 0.5 for bullets and 0.15 for the grenade.
    auto* shot = new TBullet1(BattleEngine());
    shot->Kind = Player.CurrentWeapon;
    shot->BornLevel = G.Level;
    shot->StepScaleX = shot->StepScaleY = row.StepScale;
    shot->Image = &BattlePicture(std::string(Player.FacingRight ? row.ShotRight : row.ShotLeft));
    shot->Rotation = Line.Rotation;
    shot->VelX = Line.VelX;
    shot->VelY = Line.VelY;
    shot->X = At.X;
    shot->Y = At.Y;
    shot->SetZ(5);
    shot->ApexX = Apex.X;
    shot->ApexY = Apex.Y;
    // Damage is taken from the gun's loaded row, not from the current weapon's row.
    shot->Damage = Gun.Damage;
}

// Takes one round of the weapon when it has one.
bool TakeRound(TPlayer& Player, int Weapon) {
    if (Player.Ammo[Weapon] <= 0)
        return false;
    --Player.Ammo[Weapon];
    return true;
}

} // namespace

TWeapon::TWeapon(TSprite* AParent, double AX, double AY, int WeaponNo) : TImageSpriteEx(AParent) {
    UseBattlePicture(*this, "WeaponR" + std::to_string(WeaponNo));
    X = AX;
    Y = AY;
    SetZ(1);
}

void TWeapon::LoadWeapon(int WeaponNo) {
    const TWeaponRow& row = WeaponTable[WeaponNo];
    Damage = row.Damage;
    FireRate = row.FireRate;
    MuzzleAlong = row.MuzzleAlong;
    MuzzleAcross = row.MuzzleAcross;
}

void TWeapon::Render() {
    const TPlayer* player = G.Player;
    if (!player || !player->Shown || !Image || !Engine()->Surface())
        return;
    // Level (90) gives 64 turns, which draws at angle 0 either way. Facing left the turn is
    // mirrored as 64 - turns.
    const int32_t turns = Round(player->GunAngle * DegreesToTurns);
    const bool right = !player->FacingLeft;
    const int angle = right ? turns - 64 : 64 - turns;
    const int pivotX = Round(player->X) + (right ? 18 : 62);
    const int pivotY = Round(player->Y) - 10;
    Image->DrawFrameRotated(*Engine()->Surface(), pivotX, pivotY, Width, Height, 0,
                            right ? 20.0 / 82 : 62.0 / 82, 9.0 / 22, angle);
}

void TWeapon::Advance(int Tick) {
    if (!OnGameScreens())
        Kill();
    TPlayer* player = G.Player;
    if (Frozen() || !InPlay() || !player)
        return;
    TImageSpriteEx::Advance(Tick);
    Image = &BattlePicture(GunPicture(*player));

    int32_t& angle = player->GunAngle;
    // The angle moves 2 degrees per tick. LimitGunAngle then clamps it to 0..105.
    if (InputUp() && angle > -15)
        angle -= 2;
    if (InputDown() && angle < 195)
        angle += 2;
    LimitGunAngle(*player);

    ++FireTimer;
    ++SwitchTimer;
    if ((InputButton1() || G.MouseRightDown) && SwitchReady) {
        SwitchReady = false;
        NextWeapon();
    }
    // An unset angle (-1) is not recorded, so LastGunAngle keeps the last real one for TBullet1 to
    // restore.
    if (angle != -1)
        player->LastGunAngle = angle;
    if (FireTimer > Cooldown(FireRate)) {
        FireTimer = 0;
        FireReady = true;
    }
    // Readiness is updated before this test, so a held button fires on the tick the cooldown runs
    // out.
    if ((InputButton2() || G.MouseLeftDown) && FireReady)
        FireShot();
    if (SwitchTimer > Cooldown(3)) {
        SwitchTimer = 0;
        SwitchReady = true;
    }
}

void TWeapon::FireShot() {
    TPlayer& player = *G.Player;
    const int w = player.CurrentWeapon;
    FireReady = false;
    // Weapon 1 is never spent and always fires. An empty weapon switches instead of firing, and
    // that press uses up the readiness.
    if (player.Ammo[w] <= 0 && w != 1) {
        NextWeapon();
        return;
    }
    if (w > 1)
        --player.Ammo[w];
    const TWeaponRow& row = WeaponTable[w];
    if (!row.Sound.empty())
        PlaySoundIfOn(std::string(row.Sound));

    const TPoint muzzle = Muzzle(player, MuzzleAlong, MuzzleAcross);
    // The apex sits 60 pixels ahead of and 20 above the muzzle; only the grenade's flight reads
    // it.
    const TPoint apex = {muzzle.X + (player.FacingRight ? 60 : -60), muzzle.Y - 20};
    SpawnShot(*this, player, Line(player, Width, 0), muzzle, apex);
    // When the second round is missing, the shot already fired stands and the gun switches.
    if (w == 3) {
        // The twin barrel: a parallel shot 5 pixels across.
        if (TakeRound(player, 3))
            SpawnShot(*this, player, Line(player, Width, 0),
                      Muzzle(player, MuzzleAlong, MuzzleAcross - 5), apex);
        else
            NextWeapon();
    } else if (w == 6) {
        // The fan: 10 degrees lower, then 10 degrees higher.
        if (!TakeRound(player, 6)) {
            // Weapon 6 takes up to three rounds, one for each shot of the fan.
            NextWeapon();
        } else {
            SpawnShot(*this, player, Line(player, Width, 10), muzzle, apex);
            if (TakeRound(player, 6))
                SpawnShot(*this, player, Line(player, Width, -10), muzzle, apex);
            else
                NextWeapon();
        }
    }
}

// -1, "unset", survives the limits: the next shot's tick puts the last angle back.
void LimitGunAngle(TPlayer& Player) {
    int32_t& angle = Player.GunAngle;
    // The grenade range is applied first; the general bounds that follow cannot undo it.
    if (Player.CurrentWeapon == 7)
        angle = std::clamp(angle, GrenadeMinAngle, GrenadeMaxAngle);
    if (angle < 0 && angle != -1)
        angle = 0;
    if (angle > 105)
        angle = 105;
}

// The bound is tested before the ammunition, which has no eighth weapon to look at.
void NextWeapon() {
    TPlayer* player = G.Player;
    if (!player)
        return;
    uint8_t& cycle = player->WeaponCycle;
    // After 7 the cycle wraps to 1, then skips weapons with no rounds. Example: from 4 with
    // Ammo[5] = 0 and Ammo[6] = 3 it lands on 6; if nothing from the start up to 7 is armed, the
    // scan reaches 8 and falls back to 1.
    cycle = static_cast<uint8_t>(cycle + 1 >= 8 ? 1 : cycle + 1);
    while (cycle < 8 && player->Ammo[cycle] == 0)
        ++cycle;
    if (cycle == 8)
        cycle = 1;
    player->CurrentWeapon = cycle;
    if (player->Gun)
        player->Gun->LoadWeapon(cycle);
}

void TBullet1::Render() {
    if (!Image || !Engine()->Surface())
        return;
    Image->DrawFrameRotated(*Engine()->Surface(), Round(X), Round(Y), Image->Width(),
                            Image->Height(), Round(FramePos), 0.5, 0.5, Rotation);
}

void TBullet1::Advance(int Tick) {
    // A shot from an earlier level, or one alive off the game screens, is removed.
    if (!OnGameScreens() || G.Level != BornLevel)
        Kill();
    if (Frozen())
        return;
    TImageSprite::Advance(Tick);
    TPlayer* player = G.Player;
    if (player && player->GunAngle == -1)
        player->GunAngle = player->LastGunAngle;
    if (Kind == 7) {
        // Ahead means the way the vehicle faces now, not when the grenade left.
        const bool facingRight = player && player->FacingRight;
        const bool facingLeft = player && player->FacingLeft;
        // Once the grenade is past its apex in the facing direction while still above it, its
        // vertical step flips and it falls. The apex then moves to (820, 0), where no grenade can
        // get: it is killed beyond X 800 or above Y 45, so the flip happens at most once.
        if (((facingRight && X > ApexX) || (facingLeft && X < ApexX)) && Y < ApexY) {
            ApexX = 820.0;
            ApexY = 0.0;
            StepScaleY = -StepScaleY;
        }
        // A grenade with no sideways speed is given 10, so it still travels.
        if (VelX == 0.0)
            VelX = 10.0;
    }
    X += VelX * StepScaleX;
    Y += VelY * StepScaleY;
    // The field runs 0..800 across and 45..545 down. A shot leaving it is removed.
    if (X < 0 || X > 800 || Y < 45 || Y > 545)
        Kill();
    TestCollisions();
}

// Only the ground matters to a shot; what it hits in the air takes the shot itself. Whether it
// bursts follows the weapon selected now.
void TBullet1::CollideWith(TSprite* Other, bool&) {
    if (!dynamic_cast<TNiz*>(Other))
        return;
    const TPlayer* player = G.Player;
    // Rockets and grenades (weapons 5..7) leave an explosion that becomes G.LastExplosion; bullets
    // simply vanish.
    if (player && player->CurrentWeapon >= 5 && player->CurrentWeapon <= 7)
        G.LastExplosion = new TVzriv(BattleEngine(), X, Y);
    Kill();
}

TPanelWeaps::TPanelWeaps(TSprite* AParent, int AWeaponNo)
    : TImageSprite(AParent), WeaponNo(static_cast<uint8_t>(AWeaponNo)) {
    UseBattlePicture(*this, "PanelWeap" + std::to_string(AWeaponNo));
    X = PanelPlaces[AWeaponNo].X;
    Y = PanelPlaces[AWeaponNo].Y;
    SetZ(-1);
}

void TPanelWeaps::Render() {
    if (!InPlay() || !Image || !Engine()->Surface())
        return;
    const TPlayer* player = G.Player;
    // The icon of weapon 1 is drawn whenever the game is in play; the other icons only while their
    // weapon has a round.
    if (WeaponNo > 1 && (!player || player->Ammo[WeaponNo] < 1))
        return;
    Image->DrawFrame(*Engine()->Surface(), Round(X), Round(Y), 0);
}
