#include "BattleDriver.h"

#include "battle/BattleServices.h"
#include "battle/Blood.h"
#include "battle/EnemyFire.h"
#include "battle/Levels.h"
#include "battle/Paratroops.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Soldiers fall from 90 with a 76-high picture; from here the next tick lands them.
constexpr double JustAboveGround = 420;
// A 72-high crate that lands at the next tick.
constexpr double CrateJustAboveGround = 416;

TE* SoldierAboutToLand(double x, int kind) {
    auto* soldier = new TE(BattleEngine(), x, kind);
    ++G.TECount;
    soldier->Y = JustAboveGround;
    return soldier;
}

TBullet1* ShootAtCentre(const TE& soldier, int damage) {
    return ShotAt(soldier.X + soldier.Width / 2.0, soldier.Y + soldier.Height / 2.0, damage);
}

int Points() {
    return G.Score ^ ScoreMask;
}

template <class T> std::vector<T*> OnField() {
    std::vector<T*> found;
    for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        if (auto* t = dynamic_cast<T*>(s))
            found.push_back(t);
    return found;
}

// The sprites of a class that were not on the field at the last look.
template <class T> class TNewcomers {
  public:
    std::vector<T*> Next() {
        std::vector<T*> now = OnField<T>(), added;
        for (T* t : now)
            if (std::find(FLast.begin(), FLast.end(), t) == FLast.end())
                added.push_back(t);
        FLast = now;
        return added;
    }

  private:
    std::vector<T*> FLast;
};

TEST(Soldier, FallsAndFacesTheMiddleOfTheFieldWhereHeLands) {
    struct TCase {
        double X;
        const char* Picture;
        bool FacingLeft;
    };
    for (const TCase c : {TCase{400, "ER2", false}, TCase{400.5, "EL2", true}}) {
        TBattleDriver game;
        TSpriteRef<TE> soldier = new TE(BattleEngine(), c.X, 2);
        EXPECT_EQ(soldier->Y, 90);
        EXPECT_EQ(soldier->Z(), 3);
        game.RunFrames(1);
        EXPECT_EQ(soldier->Y, 93);
        soldier->Y = JustAboveGround;
        game.RunFrames(1);
        EXPECT_EQ(soldier->Z(), 4);
        EXPECT_EQ(soldier->Image->Name(), c.Picture);
        EXPECT_EQ(soldier->FacingLeft, c.FacingLeft);
        EXPECT_EQ(soldier->Width, 28);
        EXPECT_EQ(soldier->Height, 52);
    }
}

// Where a 28 x 52 soldier stands after landing, and after settling where the ground line left
// his feet above the ground.
TEST(Soldier, LandsOnTheUnevenGround) {
    struct TCase {
        double X;
        double Landed;
        double Settled;
    };
    const TCase cases[] = {
        {100, 471, 471},
        {180, 471 + 10 * 10 / 27.0, 471 + 10 * 10 / 27.0},
        {300, 481 - 18 * 37 / 95.0, 481 - 18 * 37 / 95.0},
        {500, 444, 444},
        {560, 444 - 30 * 7 / 90.0, 447 - 30 * 7 / 90.0},
        {620, 437, 446},
        {700, 470, 470},
        {780, JustAboveGround, 444}, // off the line: he falls on
    };
    TBattleDriver game;
    std::vector<TSpriteRef<TE>> soldiers;
    for (const TCase& c : cases)
        soldiers.emplace_back(SoldierAboutToLand(c.X, 2));
    game.RunFrames(1);
    for (size_t i = 0; i < soldiers.size(); ++i)
        EXPECT_NEAR(soldiers[i]->Y, cases[i].Landed, 1e-9) << cases[i].X;
    game.RunFrames(10);
    for (size_t i = 0; i < soldiers.size(); ++i)
        EXPECT_NEAR(soldiers[i]->Y, cases[i].Settled, 1e-9) << cases[i].X;
}

// The vehicle stands at 370..450. A soldier landing in the first tick is ready in the 26th and
// fires in the next, then every 26 ticks, while the vehicle is wholly in front of him.
TEST(Soldier, ShootsLevelAtTheVehicleInFrontOfHim) {
    struct TCase {
        double X;
        int Kind;
        bool Fires;
        int Speed;
        int Damage;
    };
    const TCase cases[] = {
        {300, 2, true, 10, 1},
        {500, 3, true, -10, 3},
        {380, 2, false, 0, 0}, // beside the vehicle, level with it
        {440, 3, false, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.X);
        TBattleDriver game;
        TSpriteRef<TE> soldier = SoldierAboutToLand(c.X, c.Kind);
        std::vector<int> shotFrames;
        TNewcomers<TBullet2> shots;
        for (int frame = 1; frame <= 60; ++frame) {
            game.RunFrames(1);
            for (const TBullet2* shot : shots.Next()) {
                shotFrames.push_back(frame);
                EXPECT_EQ(shot->Speed, c.Speed);
                EXPECT_EQ(shot->Damage, c.Damage);
                EXPECT_EQ(shot->Y, soldier->Y + 39);
                EXPECT_EQ(shot->Z(), 5);
                EXPECT_TRUE(shot->PixelExact);
                EXPECT_EQ(shot->Image->Name(), "Bullet2");
            }
        }
        const std::vector<int> expected = c.Fires ? std::vector<int>{27, 53} : std::vector<int>{};
        EXPECT_EQ(shotFrames, expected);
    }
}

// A game left towards the menu: its soldiers go without a last shot or sound over the menu.
TEST(Soldier, FiresNothingOnceTheGameHasEnded) {
    TBattleDriver game;
    TSpriteRef<TE> soldier = SoldierAboutToLand(300, 2);
    game.RunFrames(26); // the next frame would fire
    TNewcomers<TBullet2> shots;
    shots.Next();
    G.CurrentScreen = "Menu";
    game.RunFrames(1);
    EXPECT_FALSE(soldier);
    EXPECT_TRUE(shots.Next().empty());
}

// Light shots of the gun's damage against a landed armoured soldier: his layer counts them.
TEST(Soldier, ArmourAbsorbsLightHitsUntilItIsFull) {
    struct TCase {
        int GunDamage;
        std::vector<int> Layers; // after each hit that he survives
    };
    for (const TCase& c : {TCase{1, {5, 6}}, TCase{2, {6}}}) {
        SCOPED_TRACE(c.GunDamage);
        TBattleDriver game;
        game.Gun().Damage = static_cast<uint8_t>(c.GunDamage);
        TSpriteRef<TE> soldier = SoldierAboutToLand(500, 3);
        game.RunFrames(1);
        ASSERT_EQ(soldier->Z(), 4);
        for (const int layer : c.Layers) {
            TSpriteRef<TBullet1> shot = ShootAtCentre(*soldier, 1);
            game.RunFrames(1);
            EXPECT_FALSE(shot);
            EXPECT_EQ(soldier->Z(), layer);
            EXPECT_FALSE(soldier->Dead);
        }
        ShootAtCentre(*soldier, 1);
        game.RunFrames(1);
        EXPECT_TRUE(soldier->Dead);
        EXPECT_EQ(Points(), 3);
    }
}

// What a soldier is worth by his kind, where he is and what hits him.
TEST(Soldier, DiesWithPointsByKindAndHit) {
    struct TCase {
        int Kind;
        bool Landed;
        int Damage; // 0: a large explosion
        int Points;
    };
    const TCase cases[] = {
        {2, true, 0, 1}, {3, true, 0, 3}, {3, false, 1, 1}, // still in the air
        {3, true, 3, 1}, {2, true, 1, 1}, {3, false, 0, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kind << c.Landed << c.Damage);
        TBattleDriver game;
        TSpriteRef<TE> soldier =
            c.Landed ? SoldierAboutToLand(600, c.Kind) : new TE(BattleEngine(), 600, c.Kind);
        game.RunFrames(1);
        const double cx = soldier->X + soldier->Width / 2.0,
                     cy = soldier->Y + soldier->Height / 2.0;
        if (c.Damage == 0)
            new TVzriv(BattleEngine(), cx, cy);
        else
            ShotAt(cx, cy, c.Damage);
        game.RunFrames(1);
        EXPECT_TRUE(soldier->Dead);
        EXPECT_EQ(Points(), c.Points);
    }
}

// A heavy shot bursts where it meets him, on the side the vehicle faces.
TEST(Soldier, HeavyShotsBurstOnHim) {
    TBattleDriver game;
    TSpriteRef<TE> soldier = SoldierAboutToLand(600, 2);
    game.RunFrames(1);
    G.LastExplosion = nullptr;
    ShootAtCentre(*soldier, 10);
    game.RunFrames(1);
    ASSERT_TRUE(G.LastExplosion);
    EXPECT_NEAR(G.LastExplosion->X + G.LastExplosion->Width / 2.0,
                soldier->X + soldier->Width / 2.0, 1.0);
}

// On a soldier level each death counts towards its end; on the others it does not. The body
// stays four more ticks, and only its going lowers the count of soldiers.
TEST(Soldier, DeathLeavesBloodCountsOnSoldierLevelsAndIsRemovedLater) {
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        TBattleDriver game;
        while (G.Level < level)
            StartNextLevel();
        game.RunFor(2100);
        ASSERT_FALSE(Frozen());
        TSpriteRef<TE> soldier = SoldierAboutToLand(100, 2);
        ASSERT_EQ(G.TECount, 1);
        game.RunFrames(1);
        const double cx = soldier->X + soldier->Width / 2.0,
                     cy = soldier->Y + soldier->Height / 2.0;
        new TVzriv(BattleEngine(), cx, cy);
        game.RunFrames(1);
        ASSERT_TRUE(soldier->Dead);
        EXPECT_EQ(G.SoldierKills, level == 3 ? 1 : 0);
        const auto blood = OnField<TBlood>();
        ASSERT_EQ(blood.size(), 1u);
        EXPECT_EQ(blood[0]->X + blood[0]->Width / 2.0, cx);
        EXPECT_EQ(blood[0]->Y + blood[0]->Height / 2.0, cy);
        game.RunFrames(4);
        EXPECT_TRUE(soldier);
        EXPECT_EQ(G.TECount, 1);
        game.RunFrames(1);
        EXPECT_FALSE(soldier);
        EXPECT_EQ(G.TECount, 0);
    }
}

TEST(SupplyTransport, DropsByItsChanceAtMostMaxDropsOverTheField) {
    struct TCase {
        bool FromRight;
        int DropPeriod;
        int MaxDrops;
        size_t Drops;
    };
    const TCase cases[] = {
        {false, 1, 2, 2}, {true, 1, 3, 3}, {false, 1, 0, 0}, {true, 1000000, 5, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.FromRight << " " << c.DropPeriod);
        TBattleDriver game;
        G.DropPeriod = c.DropPeriod;
        G.MaxDrops = c.MaxDrops;
        G.DTransportCount = 1;
        TSpriteRef<TDTransport> transport = new TDTransport(BattleEngine(), c.FromRight);
        EXPECT_EQ(transport->X, c.FromRight ? 800 : -transport->Width);
        EXPECT_EQ(transport->Y, 90);
        std::vector<const TObj*> drops;
        TNewcomers<TObj> newDrops;
        while (transport) {
            game.RunFrames(1);
            for (const TObj* drop : newDrops.Next()) {
                drops.push_back(drop);
                EXPECT_GT(drop->X, 50);
                EXPECT_LT(drop->X, 750);
                EXPECT_GE(drop->Kind, 1);
                EXPECT_LE(drop->Kind, 8);
                if (drops.size() == 1 && c.DropPeriod == 1) { // the first tick allowed
                    EXPECT_NEAR(drop->X, c.FromRight ? 748.5 : 51.5, 1.5);
                }
            }
        }
        EXPECT_EQ(drops.size(), c.Drops);
        EXPECT_EQ(G.DTransportCount, 0);
    }
}

TEST(SupplyDrop, KindSixNeedsASecondRollOfSix) {
    TBattleDriver game;
    int sixes = 0, redrawnAway = 0;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
        Randomize(seed);
        const int first = Random(8) + 1, second = Random(8) + 1;
        Randomize(seed);
        Random(8); // the transport's roll
        TSpriteRef<TObj> drop = new TObj(BattleEngine(), 100, first);
        ASSERT_EQ(drop->Kind, first == 6 ? second : first) << seed;
        EXPECT_EQ(drop->FramePos, drop->Kind - 1);
        sixes += drop->Kind == 6;
        redrawnAway += first == 6 && second != 6;
        drop->Kill();
    }
    EXPECT_GT(sixes, 0);
    EXPECT_GT(redrawnAway, 0);
    EXPECT_LT(sixes, 2000 / 32);
}

// Where a 30 x 30 resting crate lies, 19 px right of where it fell; at the foot of the
// 625..664 slope it lands twice.
TEST(SupplyDrop, LandsOnTheGroundPossiblyTwice) {
    struct TCase {
        double FellAt;
        double X;
        double Y;
    };
    const TCase cases[] = {
        {100, 119, 493},
        {150, 169, 493 + 36 * 10 / 27.0},
        {200, 219, 503},
        {300, 319, 503 - 104 * 37 / 95.0},
        {500, 519, 466},
        {560, 579, 466 - 44 * 7 / 90.0},
        {606, 644, 458 + 19 * 15 / 14.0},
        {700, 719, 500},
    };
    TBattleDriver game;
    std::vector<TSpriteRef<TObj>> drops;
    for (const TCase& c : cases) {
        drops.emplace_back(new TObj(BattleEngine(), c.FellAt, 1));
        drops.back()->Y = CrateJustAboveGround;
    }
    game.RunFrames(3);
    for (size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(cases[i].FellAt);
        ASSERT_TRUE(drops[i]);
        EXPECT_EQ(drops[i]->Image->Name(), "SObjs");
        EXPECT_EQ(drops[i]->X, cases[i].X);
        EXPECT_NEAR(drops[i]->Y, cases[i].Y, 1e-9);
    }
}

// At rest a crate lies 496 ticks, blinking from the 400th in 16-tick phases, visible first.
TEST(SupplyDrop, LiesForItsTimeAndBlinksBeforeItGoes) {
    TBattleDriver game;
    TSpriteRef<TObj> drop = new TObj(BattleEngine(), 100, 4);
    drop->Y = CrateJustAboveGround;
    game.RunFrames(1);
    ASSERT_EQ(drop->Image->Name(), "SObjs");
    for (int tick = 1; tick <= 495; ++tick) {
        game.RunFrames(1);
        ASSERT_TRUE(drop) << tick;
        const bool shown = tick < 400 || tick % 32 >= 16;
        ASSERT_EQ(drop->FramePos, shown ? 3 : 20) << tick;
    }
    game.RunFrames(1);
    EXPECT_FALSE(drop);
}

TEST(SupplyDrop, TheVehiclePicksItUp) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        TBattleDriver game;
        G.Config.Sound = sound;
        game.Platform.pullAudio(44100);
        const int rounds = game.Player().Ammo[3];
        TSpriteRef<TObj> drop = new TObj(BattleEngine(), game.Player().X + 20, 1);
        drop->Y = game.Player().Y;
        game.RunFrames(1);
        EXPECT_FALSE(drop);
        EXPECT_EQ(game.Player().Ammo[3], rounds + 30);
        const auto audio = game.Platform.pullAudio(4000);
        const bool heard =
            std::any_of(audio.begin(), audio.end(), [](int16_t s) { return s != 0; });
        EXPECT_EQ(heard, sound);
    }
}

} // namespace
