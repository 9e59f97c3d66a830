#include "BattleDriver.h"

#include "battle/Explosions.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

namespace {

namespace vk = platform::vk;

// The road's stretches at their bounds: the front point's nearest pixel picks the stretch, the
// lower bound in, the upper out, where the height stays as it was.
TEST(Vehicle, TheRoadSetsTheHeightUnderTheFrontInEachDirection) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    const double h = p.Height;
    struct TCase {
        bool Right;
        double Front;
        double Y; // 0: the height stays
    };
    const TCase cases[] = {
        {true, 163, 523 - h},
        {true, 190.4, 523 - h + (190.4 - 163) * 10 / 27},
        {true, 190.5, 523 - h + (190.5 - 163) * 10 / 27}, // 190.5 rounds to 190
        {true, 191, 0},
        {true, 275, 533 - h},
        {true, 370.9, 0},
        {true, 600, 496 - h - (600 - 565) * 7.0 / 90},
        {true, 665, 489 - h},
        {true, 692.2, 489 - h + (692.2 - 665) * 15 / 14},
        {true, 760, 522 - h + (760 - 693) * 8.0 / 67},
        {false, 133, 522 - h},
        {false, 340, 532 - h - (340 - 245) * 37.0 / 95},
        {false, 341, 0},
        {false, 624, 496 - h - (624 - 565) * 7.0 / 90},
        {false, 625, 488 - h},
        {false, 653, 0},
        {false, 663, 522 - h},
        {false, 730.6, 0}, // rounds to 731
    };
    for (const TCase& c : cases) {
        p.X = c.Right ? c.Front - p.Width + 35 : c.Front - 35;
        p.Y = 1000;
        p.FollowTerrain(c.Right);
        EXPECT_NEAR(p.Y, c.Y ? c.Y : 1000, 1e-9) << (c.Right ? "right " : "left ") << c.Front;
    }
}

// Twenty steps of 0.1 from the starting speed of 1 reach 3 (a hair above it, in doubles), after
// which the speed stays; from rest after a turn it takes thirty.
TEST(Vehicle, TheSpeedBuildsUpToItsTopInDoublePrecision) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    for (int i = 0; i < 20; ++i)
        p.DriveStep(true);
    EXPECT_EQ(p.DriveSpeed, 3.0000000000000018);
    p.DriveStep(true);
    EXPECT_EQ(p.DriveSpeed, 3.0000000000000018);
    p.DriveStep(false);
    EXPECT_DOUBLE_EQ(p.DriveSpeed, 0.1);
    EXPECT_TRUE(p.FacingLeft);
    for (int i = 1; i < 30; ++i)
        p.DriveStep(false);
    EXPECT_EQ(p.DriveSpeed, 3.0000000000000013);
}

TEST(Vehicle, AtTheEdgesItOnlyTurnsAndRunsItsTracks) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    const double right = 798 - p.Image->PatternWidth;
    struct TCase {
        double X;
        bool Right;
        bool Moves;
    };
    for (const TCase& c : {TCase{right - 0.5, true, true}, TCase{right, true, false},
                           TCase{2.5, false, true}, TCase{2.0, false, false}}) {
        p.X = c.X;
        p.DriveSpeed = 1;
        p.TickCount = 0;
        p.DriveStep(c.Right);
        EXPECT_EQ(p.X != c.X, c.Moves) << c.X;
        EXPECT_EQ(p.Image->Name(), c.Right ? "PlayerR" : "PlayerL");
        EXPECT_EQ(p.FramePos, p.TrackFrame);
    }
}

// Both drive keys: a step right and a step back left every tick; the vehicle stays put, facing
// left.
TEST(Vehicle, BothDriveKeysHeldKeepItInPlaceFacingLeft) {
    TBattleDriver game;
    game.Hold(vk::Right);
    game.Hold('A');
    game.RunFrames(2);
    const double x = game.Player().X;
    game.RunFrames(40);
    EXPECT_NEAR(game.Player().X, x, 1e-9);
    EXPECT_TRUE(game.Player().FacingLeft);
    EXPECT_DOUBLE_EQ(game.Player().DriveSpeed, 0.1);
}

TEST(Vehicle, SupplyDropsGiveTheirAmmunitionArmourOrPoints) {
    struct TCase {
        int Kind;
        int Weapon; // 0: none
        int Rounds;
        int Health;
        int Points;
    };
    const TCase cases[] = {{1, 3, 30, 80, 0},  {2, 4, 50, 80, 0}, {3, 6, 15, 80, 0},
                           {4, 7, 5, 80, 0},   {5, 2, 30, 80, 0}, {6, 0, 0, 100, 0},
                           {7, 0, 0, 80, 100}, {8, 5, 5, 80, 0},  {9, 0, 0, 80, 0}};
    TBattleDriver game;
    TPlayer& p = game.Player();
    for (const TCase& c : cases) {
        p.Ammo = {0, 10, 0, 0, 0, 0, 0, 0};
        p.Health = 80;
        G.Score = 5 ^ ScoreMask;
        p.PickUpDrop(c.Kind);
        for (int w = 2; w <= 7; ++w)
            EXPECT_EQ(p.Ammo[w], w == c.Weapon ? c.Rounds : 0) << c.Kind << " weapon " << w;
        EXPECT_EQ(p.Health, c.Health) << c.Kind;
        EXPECT_EQ(G.Score ^ ScoreMask, 5 + c.Points) << c.Kind;
    }
    p.Health = -4;
    p.PickUpDrop(6);
    EXPECT_EQ(p.Health, 46);
}

TEST(Vehicle, EachLargeExplosionHurtsItOnce) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    const double cx = p.X + p.Width / 2.0, cy = p.Y + p.Height / 2.0;
    new TVzriv(&Form1->DXSpriteEngine1.Engine, cx, cy);
    game.RunFrames(6);
    EXPECT_EQ(p.Health, 98);
    new TVzriv(&Form1->DXSpriteEngine1.Engine, cx, cy);
    new TVzriv(&Form1->DXSpriteEngine1.Engine, cx, cy);
    game.RunFrames(6);
    EXPECT_EQ(p.Health, 94);
}

// The freeze after a lost vehicle ends with it back on the plateau, whatever slope it died on.
TEST(Vehicle, TheRespawnPutsItBackOnThePlateau) {
    TBattleDriver game;
    TPlayer& p = game.Player();
    p.X = 170;
    p.FollowTerrain(true);
    p.Shown = false;
    G.PlayerDown = true;
    G.DieBanner->Visible = true;
    Form1->Timer2.SetEnabled(true);
    game.RunFor(2100);
    EXPECT_EQ(p.X, 370);
    EXPECT_EQ(p.Y, 496 - p.Height);
    EXPECT_TRUE(p.Shown);
    EXPECT_FALSE(G.DieBanner->Visible);
}

} // namespace
