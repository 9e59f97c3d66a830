/*
 * The player's vehicle, the turret housing that rides on it, the ground strip shots burst on, and
 * the vehicle's removal. Each tick TPlayer::Advance reads the keys and the mouse's drive requests
 * and calls DriveStep. DriveStep turns the vehicle, swaps the hull, gun and turret pictures, runs
 * the tracks, speeds up and moves it, then FollowTerrain sets its height from the road tables. The
 * turret and gun are separate sprites that take their place from G.Player each time they are
 * drawn, so they need no updating here.
 */
#include "Vehicle.h"

#include "BattleServices.h"
#include "Explosions.h"
#include "Paratroops.h"
#include "RoadProfile.h"
#include "Weapons.h"
#include "shell/GameState.h"
#include "shell/Sound.h"
#include "sprites/Round.h"

#include <algorithm>
#include <string>

TPlayer::TPlayer(TSprite* AParent) : TImageSprite(AParent) {
    UseBattlePicture(*this, "PlayerR");
    X = VehicleStartX;
    Y = GroundLineY - Height;
    Turret = new TVerhTela(AParent);
    Gun = new TWeapon(AParent, X + 0, Y - 30, CurrentWeapon);
}

void TPlayer::Advance(int) {
    if (Frozen() || !InPlay())
        return;
    ++TickCount;
    // Right is handled before left, so when both are asked for in one tick the vehicle ends facing
    // left. The track frame is reset only when no mouse drive is pending.
    if (InputRight() || (G.MouseDriveRight && FacingLeft))
        DriveRight();
    else if (!G.MouseDriveLeft && !G.MouseDriveRight)
        FramePos = 0;
    if (InputLeft() || (G.MouseDriveLeft && FacingRight))
        DriveLeft();
    TestCollisions();
}

void TPlayer::DriveRight() {
    G.MouseDriveRight = false;
    DriveStep(true);
}

void TPlayer::DriveLeft() {
    G.MouseDriveLeft = false;
    DriveStep(false);
}

void TPlayer::DriveStep(bool Right) {
    // Reversing drops the speed to 0. It then grows by 0.1 a step while it is at most 3, so it
    // tops out just above 3.
    if (Right ? FacingLeft : FacingRight)
        DriveSpeed = 0;
    FacingRight = Right;
    FacingLeft = !Right;
    Image = &BattlePicture(Right ? "PlayerR" : "PlayerL");
    if (Gun)
        Gun->Image =
            &BattlePicture((Right ? "WeaponR" : "WeaponL") + std::to_string(CurrentWeapon));
    if (Turret)
        Turret->Image = &BattlePicture(Right ? "VerhR" : "VerhL");
    // The track picture moves on every fifth tick and wraps after its last pattern.
    if (TickCount % 5 == 0)
        TrackFrame = TrackFrame >= Image->PatternTotal() - 1 ? 0 : TrackFrame + 1;
    FramePos = TrackFrame;
    // At the edge the vehicle turns and its tracks run, but it neither moves nor speeds up.
    if (Right ? X < 798 - Image->PatternWidth : X > 2.0) {
        if (DriveSpeed <= 3.0)
            DriveSpeed += 0.1;
        X += Right ? DriveSpeed : -DriveSpeed;
        FollowTerrain(Right);
    }
}

// The two directions have tables of their own; they do not quite agree, and each holds for its
// own direction.
void TPlayer::FollowTerrain(bool Right) {
    // Example, driving right with front 300: p = 300 falls in the stretch {275, 371, 533, 275,
    // -37, 95}, so Y = 533 - Height + 25 * (-37/95), about 523.26 - Height. Outside every stretch
    // Y is left as it was.
    const double front = Right ? X + Width - 35 : X + 35;
    const int p = Round(front);
    for (const road::TStretch& s : Right ? road::DrivingRight : road::DrivingLeft)
        if (p >= s.From && p < s.To) {
            Y = static_cast<double>(static_cast<long double>(s.Base - Height) +
                                    static_cast<long double>(front - s.Origin) * s.Slope());
            return;
        }
}

void TPlayer::Render() {
    if (Shown && Image && Engine()->Surface())
        Image->DrawFrame(*Engine()->Surface(), Round(X), Round(Y), Round(FramePos));
}

void TPlayer::CollideWith(TSprite* Other, bool&) {
    // The flag is cleared on the first hit, so one explosion takes 2 health only once however long
    // it overlaps the hull.
    if (auto* explosion = dynamic_cast<TVzriv*>(Other); explosion && explosion->HurtsPlayer) {
        Health -= 2;
        explosion->HurtsPlayer = false;
    } else if (auto* drop = dynamic_cast<TObj*>(Other); drop) {
        PickUpDrop(drop->Kind);
        PlaySoundIfOn("Bonus");
        drop->Kill();
    }
}

// Crate kinds map to Ammo slots 3, 4, 6, 7, 2 and 5. Kind 6 heals 50, up to a limit of 100, and
// kind 7 scores. Any other kind gives nothing.
void TPlayer::PickUpDrop(int Kind) {
    switch (Kind) {
    case 1:
        Ammo[3] += 30;
        break;
    case 2:
        Ammo[4] += 50;
        break;
    case 3:
        Ammo[6] += 15;
        break;
    case 4:
        Ammo[7] += 5;
        break;
    case 5:
        Ammo[2] += 30;
        break;
    case 6:
        Health = std::min(Health + 50, 100);
        break;
    case 7:
        G.AddPoints(100);
        break;
    case 8:
        Ammo[5] += 5;
        break;
    default:
        break;
    }
}

TVerhTela::TVerhTela(TSprite* AParent) : TImageSprite(AParent) {
    UseBattlePicture(*this, "VerhR");
    FrameCount = Image->PatternTotal();
    FramePos = 0;
}

void TVerhTela::Render() {
    const TPlayer* player = G.Player;
    if (!player || !player->Shown || !Image || !Engine()->Surface())
        return;
    X = player->X - 1.0;
    Y = player->Y - Height;
    const int angle = player->GunAngle;
    // Elevations 0..39 show pattern 2 and 40..64 show pattern 1. Every other angle, including
    // level 90 and unset -1, shows pattern 0.
    const int pattern = angle >= 0 && angle < 40 ? 2 : angle >= 40 && angle < 65 ? 1 : 0;
    Image->DrawFrame(*Engine()->Surface(), Round(X), Round(Y), pattern);
}

TNiz::TNiz(TSprite* AParent) : TImageSprite(AParent) {
    UseBattlePicture(*this, "Niz");
    X = 0;
    Y = road::GroundStripY;
    SetZ(-9);
    PixelExact = true;
}

// A vehicle the lost game already took away is not removed twice.
void RemovePlayer() {
    // The turret and gun are separate sprites, so they are killed along with the hull.
    TPlayer* player = G.Player;
    if (!player)
        return;
    if (player->Turret)
        player->Turret->Kill();
    if (player->Gun)
        player->Gun->Kill();
    player->Kill();
}
