/*
 * Tests weapon behaviour through TBattleDriver: the firing rate with the trigger held, the last
 * rounds, cycling with NextWeapon, the grenade launcher's angle limits, where each shot starts and
 * how fast it flies, the grenade's single turn, ground impacts, and shots removed by a level
 * change. Tests call game.NewShots() once before FireShot to discard shots already seen, so the
 * next call returns only the new ones.
 */
#include "BattleDriver.h"

#include "battle/WeaponTable.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With the trigger held each weapon fires every Tf + 1 ticks, Tf being its cooldown at 20 ms.
TEST(Weapons, EachWeaponFiresAtItsOwnRate) {
    // Both tables are indexed by weapon number, with slot 0 unused: weapon 1's cooldown of 17
    // means a shot every 18 ticks, and a pull of weapon 3 gives two shots while weapon 6 gives
    // three.
    const int cooldown[] = {0, 17, 5, 5, 4, 50, 50, 25};
    const size_t shotsPerPull[] = {0, 1, 1, 2, 1, 1, 3, 1};
    for (int w = 1; w <= WeaponCount; ++w) {
        SCOPED_TRACE(w);
        TBattleDriver game;
        TPlayer& p = game.Player();
        p.Ammo[w] = 1000;
        // Setting the cycle one below w and calling NextWeapon selects w through the normal
        // switching path, so the weapon's settings are loaded as in play.
        p.WeaponCycle = static_cast<uint8_t>(w - 1);
        NextWeapon();
        ASSERT_EQ(p.CurrentWeapon, w);
        p.GunAngle = 70;
        G.MouseLeftDown = true;
        std::vector<int> fired;
        for (int tick = 0; tick < 200; ++tick) {
            game.RunFrames(1);
            const auto shots = game.NewShots();
            if (!shots.empty()) {
                EXPECT_EQ(shots.size(), shotsPerPull[w]);
                fired.push_back(tick);
            }
        }
        // At least three shots ensure that at least two gaps are compared with the cooldown.
        ASSERT_GE(fired.size(), 3u);
        for (size_t i = 1; i < fired.size(); ++i)
            EXPECT_EQ(fired[i] - fired[i - 1], cooldown[w] + 1);
    }
}

TEST(Weapons, TheLastRoundsFireWhatTheyCanAndSwitch) {
    struct TCase {
        int Weapon;
        int Rounds;
        size_t Shots;
    };
    // Weapon 6 fires three shots a pull, so two rounds give two shots and one gives one; weapon 2
    // with no rounds fires nothing. In every case the rounds end at 0 and the gun falls back to
    // weapon 1.
    for (const TCase& c : {TCase{3, 1, 1}, TCase{6, 2, 2}, TCase{6, 1, 1}, TCase{2, 0, 0}}) {
        SCOPED_TRACE(c.Weapon);
        TBattleDriver game;
        TPlayer& p = game.Player();
        p.Ammo[c.Weapon] = c.Rounds;
        p.CurrentWeapon = p.WeaponCycle = static_cast<uint8_t>(c.Weapon);
        game.Gun().LoadWeapon(c.Weapon);
        game.NewShots();
        game.Gun().FireShot();
        const auto shots = game.NewShots();
        EXPECT_EQ(shots.size(), c.Shots);
        EXPECT_EQ(p.Ammo[c.Weapon], 0);
        EXPECT_EQ(p.CurrentWeapon, 1);
        if (c.Weapon == 6 && c.Shots == 2) { // along the gun, then 10 degrees lower
            // Rotation counts 256 steps a turn, so 10 degrees truncates to 7.
            EXPECT_EQ(shots[1]->Rotation - shots[0]->Rotation, 7);
        }
    }
}

TEST(Weapons, NextWeaponVisitsTheArmedOnesInOrderAndComesBackToOne) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    // Only slots 1, 3 and 6 hold rounds, so the cycle visits 3, then 6, then wraps to 1 and 3; the
    // last two checks are the loaded settings of weapon 3.
    p.Ammo = {0, 10, 0, 5, 0, 0, 3, 0};
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        NextWeapon();
        visited.push_back(p.CurrentWeapon);
    }
    EXPECT_EQ(visited, (std::vector<int>{3, 6, 1, 3}));
    EXPECT_EQ(game.Gun().FireRate, 10);
    EXPECT_EQ(game.Gun().MuzzleAlong, 46);
}

TEST(Weapons, TheGrenadeLauncherHoldsTheGunBetween30And70) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    p.Ammo[7] = 5;
    p.WeaponCycle = 6;
    NextWeapon();
    game.RunFrames(1);
    EXPECT_EQ(p.GunAngle, 70);
    // The first frame has moved the angle to 70, the upper bound; an angle set below 30 is raised
    // back to 30 on the next frame.
    p.GunAngle = 10;
    game.RunFrames(1);
    EXPECT_EQ(p.GunAngle, 30);
}

// Where a shot leaves the muzzle and how it flies, against values worked out by hand from the
// gun's pivot 18 pixels in and 10 up, and a muzzle 40 along and 4 across.
TEST(Weapons, ShotsLeaveTheMuzzleAlongTheGunForEitherFacing) {
    struct TCase {
        bool Right;
        int Angle;
        double DX, DY; // from the vehicle's X, Y
        double VX, VY; // in gun widths
        int Rotation;
    };
    const double c45 = std::sqrt(0.5);
    // Worked example: facing right, the pivot is at 18,-10, so at 90 degrees the muzzle is at
    // 18+40 = 58 and -10+4 = -6, and at 0 degrees at 18+4 = 22 and -10-40 = -50. Facing left, the
    // pivot sits 62 in, so 90 degrees gives 62-40 = 22. The rotations 192 and 224 for 0 and 45
    // degrees follow from 256 steps a turn.
    const TCase cases[] = {
        {true, 90, 58, -6, 1, 0, 0},
        {true, 0, 22, -50, 0, -1, 192},
        {true, 45, 18 + 44 * c45, -10 - 36 * c45, c45, -c45, 224},
        {false, 90, 22, -6, -1, 0, 0},
        {false, 0, 58, -50, 0, -1, 64},
        {false, 105, 62 - (40 * std::cos(15 * M_PI / 180) - 4 * std::sin(15 * M_PI / 180)),
         -10 + 40 * std::sin(15 * M_PI / 180) + 4 * std::cos(15 * M_PI / 180),
         -std::cos(15 * M_PI / 180), std::sin(15 * M_PI / 180), 245},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Angle) + (c.Right ? " right" : " left"));
        TBattleDriver game;
        TPlayer& p = game.Player();
        // A single left drive step turns the vehicle to face left before firing.
        if (!c.Right)
            p.DriveStep(false);
        p.GunAngle = c.Angle;
        game.NewShots();
        game.Gun().FireShot();
        const auto shots = game.NewShots();
        ASSERT_EQ(shots.size(), 1u);
        const double w = game.Gun().Width;
        EXPECT_NEAR(shots[0]->X - p.X, c.DX, 1e-9);
        EXPECT_NEAR(shots[0]->Y - p.Y, c.DY, 1e-9);
        EXPECT_NEAR(shots[0]->VelX, c.VX * w, 1e-9);
        EXPECT_NEAR(shots[0]->VelY, c.VY * w, 1e-9);
        EXPECT_EQ(shots[0]->Rotation, c.Rotation);
        EXPECT_EQ(shots[0]->StepScaleX, 0.5);
    }
}

// The grenade climbs along the gun, then turns down once, past its apex in the direction the
// vehicle faces at that moment.
TEST(Weapons, TheGrenadeTurnsDownOnceEvenAfterTheVehicleTurns) {
    for (const bool turnAround : {false, true}) {
        SCOPED_TRACE(turnAround);
        TBattleDriver game;
        TPlayer& p = game.Player();
        p.Ammo[7] = 5;
        p.WeaponCycle = 6;
        NextWeapon();
        p.GunAngle = 45;
        game.NewShots();
        game.Gun().FireShot();
        TSpriteRef<TBullet1> grenade = game.NewShots().at(0);
        const double startY = grenade->Y;
        if (turnAround)
            p.DriveStep(false);
        int turns = 0;
        // The turn is detected as a change in the grenade's vertical step scale.
        double lastScale = grenade->StepScaleY;
        for (int tick = 0; tick < 120 && grenade; ++tick) {
            game.RunFrames(1);
            if (grenade && grenade->StepScaleY != lastScale) {
                ++turns;
                lastScale = grenade->StepScaleY;
                // Turning around puts the apex behind the vehicle: the turn comes as soon as
                // the grenade is 20 pixels up, not after 60 pixels ahead.
                EXPECT_EQ(turnAround, startY - grenade->Y < 40);
            }
        }
        // Exactly one turn must occur, whether or not the vehicle turned around in flight.
        EXPECT_EQ(turns, 1);
    }
}

TEST(Weapons, RocketsBurstOnTheGroundAndBulletsJustVanish) {
    // Weapon 1 is a plain bullet and weapon 5 a rocket; at 105 degrees the gun points below the
    // horizontal, so the shot reaches the ground well within 100 ticks.
    for (const int weapon : {1, 5}) {
        SCOPED_TRACE(weapon);
        TBattleDriver game;
        TPlayer& p = game.Player();
        p.Ammo[weapon] = 5;
        p.CurrentWeapon = static_cast<uint8_t>(weapon);
        game.Gun().LoadWeapon(weapon);
        p.GunAngle = 105;
        game.NewShots();
        game.Gun().FireShot();
        TSpriteRef<TBullet1> shot = game.NewShots().at(0);
        for (int tick = 0; tick < 100 && shot; ++tick)
            game.RunFrames(1);
        EXPECT_FALSE(shot);
        EXPECT_EQ(G.LastExplosion != nullptr, weapon == 5);
    }
}

TEST(Weapons, ShotsOfTheOldLevelVanishWithIt) {
    TBattleDriver game;
    game.Player().GunAngle = 0;
    game.Gun().FireShot();
    TSpriteRef<TBullet1> shot = game.NewShots().at(0);
    // Raising the level directly leaves the shot with an earlier BornLevel, which the next frame
    // removes.
    ++G.Level;
    game.RunFrames(1);
    EXPECT_FALSE(shot);
}

} // namespace
