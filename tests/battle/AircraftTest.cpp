#include "BattleDriver.h"

#include "battle/Aircraft.h"
#include "battle/BattleServices.h"
#include "battle/EnemyFire.h"
#include "battle/Levels.h"

#include <gtest/gtest.h>

namespace {

template <class T> int Count() {
    int n = 0;
    for (const TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        n += dynamic_cast<const T*>(s) != nullptr && !s->Killed();
    return n;
}

TEST(Aircraft, EnteringFromEitherEdgeItSurvivesItsFirstTick) {
    TBattleDriver game;
    for (const bool fromRight : {true, false}) {
        TSpriteRef<TETransport> plane = new TETransport(BattleEngine(), 1, fromRight);
        EXPECT_EQ(plane->X, fromRight ? 800 : -plane->Width);
        EXPECT_GE(plane->Y, 70);
        EXPECT_LE(plane->Y, 110);
        EXPECT_EQ(plane->FlyingRight, !fromRight);
        game.RunFrames(1);
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->Image->Name(), fromRight ? "ShtrR" : "ShtrL");
        plane->Kill();
    }
}

TEST(Aircraft, AFighterIsReadyEveryElevenTicksAndACarrierNeverFires) {
    TBattleDriver game;
    TSpriteRef<TETransport> fighter = new TETransport(BattleEngine(), 1, true);
    fighter->Speed = 0;
    std::vector<int> ready;
    for (int tick = 1; tick <= 40; ++tick) {
        const bool was = fighter->FireReady;
        game.RunFrames(1);
        if (!was && fighter->FireReady)
            ready.push_back(tick);
        fighter->FireReady = false; // keep it from launching, to see the timer alone
    }
    EXPECT_EQ(ready, (std::vector<int>{11, 22, 33}));
    fighter->Kill();

    TSpriteRef<TETransport> carrier = new TETransport(BattleEngine(), CarrierKind, false);
    carrier->Speed = 0;
    carrier->X = -carrier->Width / 2.0 - 10; // no soldiers near the edge either
    game.RunFrames(300);
    EXPECT_EQ(Count<TBullet3>(), 0);
    EXPECT_EQ(G.TECount, 0);
}

TEST(Aircraft, HitsFlashByTheShotsDamageAndTheLastOneBringsItDown) {
    TBattleDriver game;
    TSpriteRef<TETransport> plane = new TETransport(BattleEngine(), 2, true);
    plane->Speed = 0;
    plane->X = 300;
    const double cx = plane->X + plane->Width / 2.0, cy = plane->Y + plane->Height / 2.0;
    ShotAt(cx, cy, 1);
    game.RunFrames(1);
    EXPECT_EQ(plane->HitPoints, 19);
    EXPECT_EQ(Count<TVzrivSmall>(), 1);
    ShotAt(cx, cy, 10);
    game.RunFrames(1);
    EXPECT_EQ(plane->HitPoints, 9);
    EXPECT_EQ(Count<TVzriv>(), 1);

    G.ETransportCount = 1;
    G.LevelKillsLeft = 10; // the level goes on, and the shots with it
    // Two shots in one pass: one kill, one score, one explosion; the second shot flies on.
    TSpriteRef<TBullet1> first = ShotAt(cx, cy, 20), second = ShotAt(cx, cy, 20);
    game.RunFrames(1);
    EXPECT_FALSE(plane);
    EXPECT_EQ(G.Score ^ ScoreMask, 20);
    EXPECT_EQ(G.ETransportCount, 0);
    EXPECT_EQ(G.LevelKillsLeft, 9);
    EXPECT_EQ(Count<TVzriv>(), 3); // at the centre, and the flash of the shot that brought it down
    EXPECT_TRUE(!first != !second);
}

// Chances of one in one: every frame brings what its level allows, up to three aircraft.
TEST(Aircraft, TheSpawnStepBringsTheLevelsAircraft) {
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        TBattleDriver game;
        while (G.Level < level)
            StartNextLevel();
        game.RunFor(2100);
        G.ETransportPeriodA = 1;
        G.ETransportPeriodB = 1000000;
        G.DTransportPeriod = 1000000;
        game.RunFrames(5);
        EXPECT_EQ(Count<TETransport>(), level == 3 ? 0 : 3);
        EXPECT_EQ(G.ETransportCount, level == 3 ? 0 : 3);
    }
}

} // namespace
