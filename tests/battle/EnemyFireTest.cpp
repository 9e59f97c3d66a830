#include "BattleDriver.h"

#include "battle/BattleServices.h"
#include "battle/Blood.h"
#include "battle/EnemyFire.h"
#include "battle/Levels.h"

#include <gtest/gtest.h>

namespace {

// A soldier's shot standing on the middle of the hull, reaching it in the next frame.
void SoldierShot(TBattleDriver& game, int damage) {
    auto* shot = new TBullet2(BattleEngine());
    shot->Image = &BattlePicture("Bullet2");
    shot->X = game.Player().X + game.Player().Width / 2.0;
    shot->Y = game.Player().Y + game.Player().Height / 2.0;
    shot->BornLevel = G.Level;
    shot->Damage = damage;
    game.RunFrames(1);
}

TBullet3* Bomb(double x, double y, int damage) {
    auto* bomb = new TBullet3(BattleEngine());
    bomb->Image = &BattlePicture("Bomba");
    bomb->X = x;
    bomb->Y = y;
    bomb->Damage = static_cast<uint8_t>(damage);
    bomb->BornLevel = G.Level;
    return bomb;
}

// The hit that takes the armour to zero or below only lowers it; the next one takes a life.
TEST(EnemyFire, ThirtyFourHitsOfThreeAreSurvivedAndTheNextCostsALife) {
    TBattleDriver game;
    for (int hit = 1; hit <= 34; ++hit)
        SoldierShot(game, 3);
    EXPECT_EQ(game.Player().Health, -2);
    EXPECT_EQ(game.Player().Lives, 3);
    SoldierShot(game, 3);
    EXPECT_EQ(game.Player().Lives, 2);
    EXPECT_EQ(game.Player().Health, 100);
    EXPECT_TRUE(G.PlayerDown);
    EXPECT_FALSE(game.Player().Shown);
    EXPECT_TRUE(G.DieBanner->Visible);
    EXPECT_TRUE(Form1->Timer2.Enabled());
    // A soldier's shot flies on through the freeze and still hits.
    SoldierShot(game, 3);
    EXPECT_EQ(game.Player().Health, 97);
}

TEST(EnemyFire, TheLastLifeEndsTheGameAndNoneLeftNeverWraps) {
    for (const bool onQuestion : {false, true}) {
        SCOPED_TRACE(onQuestion);
        TBattleDriver game;
        game.Player().Lives = 1;
        game.Player().Health = 0;
        if (onQuestion) {
            LeaveGame(); // "EXIT GAME?": a soldier's shot still flies
            SoldierShot(game, 1);
            EXPECT_EQ(game.Player().Lives, 0);
            game.Player().Health = 0;
        }
        SoldierShot(game, 1);
        EXPECT_EQ(G.CurrentScreen, "GameOver");
        EXPECT_TRUE(G.GameEnded);
        EXPECT_TRUE(Form1->Timer3.Enabled());
        EXPECT_FALSE(G.Player);
        game.RunFor(2600); // the game-over delay: 0 points go back to the menu
        EXPECT_EQ(G.CurrentScreen, "Menu");
    }
}

// The turret keeps the place it was drawn at, so where the road climbs it overlaps the hull for a
// frame, and one shot's point can touch both: the first touch ends the game, the second must not
// then take a life from a vehicle already gone.
TEST(EnemyFire, AShotTouchingHullAndTurretEndsTheGameOnce) {
    for (const bool soldiers : {false, true}) {
        SCOPED_TRACE(soldiers);
        TBattleDriver game;
        TPlayer& player = game.Player();
        player.Lives = 1;
        player.Health = 0;
        player.Turret->X = player.X - 1;
        player.Turret->Y = player.Y - player.Turret->Height + 5;
        const double x = player.X + 10, y = player.Y + 2;
        if (soldiers) {
            auto* shot = new TBullet2(BattleEngine());
            shot->Image = &BattlePicture("Bullet2");
            shot->X = x;
            shot->Y = y;
            shot->BornLevel = G.Level;
            shot->Damage = 1;
        } else {
            Bomb(x, y, 5);
        }
        game.RunFrames(1);
        EXPECT_EQ(G.CurrentScreen, "GameOver");
        EXPECT_FALSE(G.PlayerDown) << "a life was taken after the game ended";
        for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
            EXPECT_FALSE(dynamic_cast<TBlood*>(s)) << "blood of a lost life";
    }
}

TEST(EnemyFire, HeavyProjectilesBurstOnTheGroundAndLightOnesVanish) {
    for (const int damage : {5, 2}) {
        TBattleDriver game;
        TSpriteRef<TBullet3> bomb = Bomb(100, 520, damage);
        game.RunFrames(1);
        EXPECT_FALSE(bomb);
        EXPECT_EQ(G.LastExplosion != nullptr, damage > 2) << damage;
    }
}

// The bunker's pictures by the strength left after a hit, with a full strength of 400.
TEST(EnemyFire, TheBunkerShowsItsDamageInStages) {
    struct TCase {
        int After;
        const char* Body;
        const char* Top;
    };
    const TCase cases[] = {{321, "BunkerN1", "BunkerV1"}, {320, "BunkerN2", "BunkerV2"},
                           {241, "BunkerN2", "BunkerV2"}, {161, "BunkerN3", "BunkerV3"},
                           {81, "BunkerN4", "BunkerV4"},  {80, "BunkerN4", "BunkerV4"},
                           {1, "BunkerN4", "BunkerV4"},   {0, "BunkerN5", "BunkerV4"},
                           {200, "BunkerN3", "BunkerV3"}};
    TBattleDriver game;
    ASSERT_EQ(G.BunkerHealthMax, 400);
    for (const TCase& c : cases) {
        G.BunkerHealth = c.After + 5;
        TSpriteRef<TBullet3> bomb = Bomb(10, 100, 5);
        DamageBunker(*bomb);
        bomb->Kill();
        EXPECT_EQ(G.BunkerHealth, c.After);
        EXPECT_EQ(G.Bunker->Image->Name(), c.Body) << c.After;
        EXPECT_EQ(G.BunkerTop->Image->Name(), c.Top) << c.After;
    }
    // The next projectile to reach a bunker with nothing left ends the game.
    G.BunkerHealth = 0;
    Bomb(G.Bunker->X + G.Bunker->Width / 2.0, G.Bunker->Y + 30, 5);
    game.RunFrames(1);
    EXPECT_EQ(G.CurrentScreen, "GameOver");
}

TEST(EnemyFire, BloodLastsTwentyOneTicks) {
    TBattleDriver game;
    TSpriteRef<TBlood> blood = new TBlood(BattleEngine(), 200, 200);
    game.RunFrames(20);
    EXPECT_TRUE(blood);
    game.RunFrames(1);
    EXPECT_FALSE(blood);
}

// The level table, every game starting with one step already taken.
TEST(Levels, EachLevelIsHarderUpToItsBounds) {
    TBattleDriver game;
    struct TRow {
        int Level, MaxDrops, PeriodA, DPeriod, TEPeriod, DropPeriod, Kinds, KillsLeft, Bunker;
    };
    const TRow rows[] = {
        {1, 2, 180, 350, 190, 34, 1, 2, 400},  {2, 3, 160, 400, 180, 38, 2, 4, 440},
        {3, 4, 140, 450, 170, 42, 3, 3, 480},  {4, 5, 120, 500, 160, 46, 4, 8, 520},
        {5, 5, 100, 550, 150, 50, 5, 10, 560}, {6, 5, 100, 600, 140, 50, 5, 6, 600},
        {7, 5, 100, 600, 130, 50, 5, 14, 640}, {15, 5, 100, 600, 50, 50, 5, 15, 960}};
    for (const TRow& r : rows) {
        while (G.Level < r.Level)
            StartNextLevel();
        EXPECT_EQ(G.MaxDrops, r.MaxDrops) << r.Level;
        EXPECT_EQ(G.ETransportPeriodA, r.PeriodA) << r.Level;
        EXPECT_EQ(G.ETransportPeriodB, r.PeriodA) << r.Level;
        EXPECT_EQ(G.DTransportPeriod, r.DPeriod) << r.Level;
        EXPECT_EQ(G.TEPeriod, r.TEPeriod) << r.Level;
        EXPECT_EQ(G.DropPeriod, r.DropPeriod) << r.Level;
        EXPECT_EQ(G.MaxETransportKind, r.Kinds) << r.Level;
        EXPECT_EQ(G.LevelKillsLeft, r.KillsLeft) << r.Level;
        EXPECT_EQ(G.BunkerHealthMax, r.Bunker) << r.Level;
    }
}

TEST(Levels, KillsEndALevelAndSoldiersCountOnlyOnEveryThird) {
    TBattleDriver game;
    CountLevelKill(); // level 1 ends with its first aircraft
    EXPECT_EQ(G.Level, 2);
    for (int i = 0; i < 10; ++i)
        CountSoldierKill();
    EXPECT_EQ(G.Level, 2);
    for (int i = 0; i < 3; ++i)
        CountLevelKill();
    ASSERT_EQ(G.Level, 3);
    for (int soldiers = 1; soldiers <= 10; ++soldiers) {
        CountSoldierKill();
        EXPECT_EQ(G.Level, soldiers < 10 ? 3 : 4) << soldiers;
    }
}

TEST(Levels, ANewGameStartsWithTheVehicleUpWhateverTheLastGameLeft) {
    TBattleDriver game;
    G.PlayerDown = true;
    G.GameEnded = true;
    LeaveGame();
    NewGame();
    EXPECT_FALSE(G.PlayerDown);
    game.RunFrames(1);
    EXPECT_EQ(game.Platform.lastTexts().back().text, "Level 1");
}

} // namespace
