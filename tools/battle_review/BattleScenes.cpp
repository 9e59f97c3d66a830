#include "BattleScenes.h"

#include "EnemyStandIns.h"
#include "FrameCuts.h"
#include "battle/BattleServices.h"
#include "battle/Levels.h"
#include "battle/RoadProfile.h"
#include "battle/WeaponTable.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/WindowEvents.h"
#include "sprites/Round.h"

#include <array>

namespace {

// The game run, and the battle state set between its frames.
class TBattle {
  public:
    explicit TBattle(THeadlessGame& game) : Game(game) {
        NewGame();
        Game.RunOutFreeze();
    }

    TSurface Frame() { return Game.NextFrame(); }
    void Frames(int count) {
        for (int k = 0; k < count; ++k)
            Game.NextFrame();
    }
    TPlayer& Player() { return *G.Player; }

    // The next levels started as the game starts them, each run past its caption.
    void ReachLevel(int level) {
        while (G.Level < level) {
            StartNextLevel();
            Game.RunOutFreeze();
        }
    }

    // No shots or explosions left from the scene before.
    static void ClearField() {
        for (TSprite* s : BattleEngine()->Children())
            if (dynamic_cast<TBullet1*>(s) || dynamic_cast<TVzriv*>(s) ||
                dynamic_cast<TVzrivSmall*>(s))
                s->Kill();
    }

    // Driven from its start along the road to x, facing the given way; a turn at the end is one
    // more step, at the crawl a turn starts with.
    void DriveTo(double x, bool facingRight) {
        // The end of a freeze puts the vehicle back at its start.
        Timer2Timer();
        TPlayer& p = Player();
        p.Shown = true;
        p.DriveSpeed = 0; // from a standstill
        const bool right = x >= p.X;
        for (double before = p.X - 1; before != p.X && (right ? p.X < x : p.X > x);) {
            before = p.X;
            p.DriveStep(right);
        }
        if (p.FacingRight != facingRight)
            p.DriveStep(facingRight);
    }

    // The weapon selected, the gun at the elevation the weapon allows.
    void Arm(int weapon, int angle) {
        TPlayer& p = Player();
        p.CurrentWeapon = static_cast<uint8_t>(weapon);
        p.WeaponCycle = p.CurrentWeapon;
        p.Gun->LoadWeapon(weapon);
        p.GunAngle = angle;
        LimitGunAngle(p);
    }

    // The bunker body's picture k and the top's highest stage up to k: the top has fewer.
    static void ShowBunkerStage(int k) {
        UseBattlePicture(*G.Bunker, "BunkerN" + std::to_string(k));
        int top = k;
        while (!Form1->GameImgs.Items.Find("BunkerV" + std::to_string(top)))
            --top;
        UseBattlePicture(*G.BunkerTop, "BunkerV" + std::to_string(top));
    }
    static int BunkerStages() {
        int k = 0;
        while (Form1->GameImgs.Items.Find("BunkerN" + std::to_string(k + 1)))
            ++k;
        return k;
    }

    struct TPanel {
        int Score;
        int Health;
        int BunkerHealth;
        int Lives;
        std::array<int32_t, 8> Ammo; // weapons 1..7; the panel shows those that have some
    };
    void SetPanel(const TPanel& panel) {
        TPlayer& p = Player();
        G.Score = panel.Score ^ ScoreMask;
        G.BunkerHealth = panel.BunkerHealth;
        p.Health = panel.Health;
        p.Lives = static_cast<uint8_t>(panel.Lives);
        p.Ammo = panel.Ammo;
    }

    // A battle scene's start: its level, the bunker's stage, the panel's numbers and the
    // vehicle driven to its place, armed and aimed.
    struct TScene {
        int Level;
        int BunkerStage;
        TPanel Panel;
        double X;
        bool FacingRight;
        int Weapon;
        int GunAngle;
    };
    void SetUp(const TScene& scene) {
        ReachLevel(scene.Level);
        ClearField();
        ShowBunkerStage(scene.BunkerStage);
        SetPanel(scene.Panel);
        DriveTo(scene.X, scene.FacingRight);
        Arm(scene.Weapon, scene.GunAngle);
    }

  private:
    THeadlessGame& Game;
};

TSurface LeftFacingBattle(TBattle& b) {
    b.SetUp({2, 3, {560, 35, 150, 2, {0, 10, 0, 40, 0, 0, 15, 0}}, 640, false, 6, 30});
    new TVzriv(BattleEngine(), 380, 490);
    b.Frames(12);
    new TVzriv(BattleEngine(), 470, 150);
    b.Player().Gun->FireShot();
    b.Frames(2);
    TSurface frame = b.Frame();

    TEnemyStandIns enemy(frame);
    enemy.OnGround("SObjs", 200, 6);
    enemy.Aircraft("VertR", 420, 80, "RaketaL1", 224, -7.5, 7.5, 4);
    enemy.Aircraft("ReaktL", 150, 110, "RaketaR1", 32, 7.5, 7.5, 6);
    enemy.Aircraft("ShtrR", 700, 70);
    enemy.Aircraft("DTrL", 260, 90);
    enemy.Draw("Objs", 300, 190, 0);
    enemy.Soldier("EL2", 730, true, 2);
    enemy.Soldier("ER3", 40, false, 5);
    return frame;
}

TSurface RightFacingBattle(TBattle& b) {
    b.SetUp({3, 1, {1230, 70, 300, 3, {0, 10, 30, 30, 50, 5, 15, 5}}, 250, true, 1, 40});
    new TVzriv(BattleEngine(), 170, 520);
    b.Frames(6);
    new TVzriv(BattleEngine(), 700, 505);
    b.Frames(2);
    new TVzrivSmall(BattleEngine(), 560, 150);
    b.Player().Gun->FireShot();
    b.Frames(1);
    TSurface frame = b.Frame();

    TEnemyStandIns enemy(frame);
    enemy.OnGround("SObjs", 430, 5);
    enemy.Aircraft("ShtrL", 60, 96, "Bullet2", 32, 50, 50, 2);
    enemy.Aircraft("TrL", 250, 72);
    enemy.Aircraft("BombR", 470, 104, "Bomba", 60, -2.5, 2.5, 20);
    enemy.Aircraft("DTrR", 640, 90);
    enemy.Draw("EL", 312, 200, 1);
    enemy.Draw("Objs", 660, 250, 4);
    enemy.Soldier("ER2", 110, false, 3);
    enemy.Soldier("EL3", 610, true, 4);
    enemy.Draw("Blood", 530, 318);
    return frame;
}

// The vehicle blown up where it stood: it is gone, its banner up, the battle frozen while the
// explosion plays on.
TSurface VehicleLost(TBattle& b) {
    b.SetUp({4,
             TBattle::BunkerStages(),
             {3450, 100, 0, 1, {0, 10, 0, 0, 0, 0, 0, 0}},
             VehicleStartX,
             true,
             1,
             90});
    TPlayer& p = b.Player();
    new TVzriv(BattleEngine(), p.X + p.Width / 2.0, p.Y + p.Height / 2.0);
    p.Shown = false;
    G.PlayerDown = true;
    G.DieBanner->Visible = true;
    Form1->Timer2.SetEnabled(true);
    b.Frames(6);
    TSurface frame = b.Frame();

    TEnemyStandIns enemy(frame);
    enemy.Aircraft("BombL", 150, 110, "Bomba", 196, 2.5, 2.5, 30);
    enemy.Aircraft("TrR", 560, 76);
    enemy.Centred("Blood", 395, 470);
    return frame;
}

// Every gun at several elevations facing both ways, each cell the frame in which the trigger
// is pulled: the shot shows where it leaves the gun.
TSurface Guns(TBattle& b) {
    struct TAim {
        int Angle;
        bool Right;
    };
    constexpr TAim aims[] = {{105, true}, {90, true},  {45, true}, {0, true},
                             {90, false}, {45, false}, {0, false}};
    constexpr int Columns = std::size(aims);
    constexpr int CellW = 150, CellH = 124, GroundShown = 8;
    // On the plateau right of the bunker, the cells clear of it.
    const double place = G.Bunker->X + G.Bunker->Width + (CellW - b.Player().Width) / 2.0;
    TSurface sheet(CellW * Columns, CellH * WeaponCount);
    for (int w = 1; w <= WeaponCount; ++w)
        for (int c = 0; c < Columns; ++c) {
            TBattle::ClearField();
            b.DriveTo(place, aims[c].Right);
            b.Arm(w, aims[c].Angle);
            TPlayer& p = b.Player();
            p.Ammo.fill(99);
            p.Gun->FireReady = true;
            G.MouseLeftDown = true;
            const TSurface frame = b.Frame();
            G.MouseLeftDown = false;
            const int middle = Round(p.X) + p.Width / 2;
            const TRect cell = Bounds(middle - CellW / 2,
                                      Round(p.Y) + p.Height + GroundShown - CellH, CellW, CellH);
            Paste(sheet, frame, cell, c * CellW, (w - 1) * CellH);
        }
    TBattle::ClearField();
    return Enlarged(sheet, 2);
}

// The vehicle along the whole road, driven there each way; its tracks should touch the ground.
TSurface Road(TBattle& b) {
    constexpr int Top = 430, Height = 120;
    TSurface strip(800, 2 * Height);
    TBattle::ClearField();
    b.Player().Shown = false;
    const TSurface empty = b.Frame();
    for (int way = 0; way < 2; ++way) {
        TSurface along = empty;
        for (int x = 2; x < 720; x += 90) {
            b.DriveTo(way == 0 ? x : x + 45, way == 0);
            b.Arm(1, 90);
            LayDifference(along, b.Frame(), empty);
        }
        Paste(strip, along, Bounds(0, Top, 800, Height), 0, way * Height);
    }
    return Enlarged(strip, 2);
}

// The bunker from intact to destroyed, the vehicle at its start in front of the first.
TSurface BunkerStages(TBattle& b) {
    constexpr int Top = 270;
    const TRect crop = Bounds(290, Top, 220, road::FieldBottom - Top);
    const int stages = TBattle::BunkerStages();
    TSurface row(crop.Width() * stages, crop.Height());
    TBattle::ClearField();
    for (int stage = 1; stage <= stages; ++stage) {
        TBattle::ShowBunkerStage(stage);
        b.DriveTo(VehicleStartX, true);
        b.Arm(1, 90);
        b.Player().Shown = stage == 1;
        Paste(row, b.Frame(), crop, (stage - 1) * crop.Width(), 0);
    }
    return row;
}

} // namespace

std::vector<TReviewPicture> BattleScenes(THeadlessGame& game) {
    TBattle battle(game);
    std::vector<TReviewPicture> scenes;
    // Levels only go up: the scenes come in the order of theirs.
    scenes.push_back({"battle-left", LeftFacingBattle(battle)});
    scenes.push_back({"battle-right", RightFacingBattle(battle)});
    scenes.push_back({"vehicle-lost", VehicleLost(battle)});
    game.RunOutFreeze();
    TBattle::ShowBunkerStage(1);
    scenes.push_back({"guns", Guns(battle)});
    scenes.push_back({"road", Road(battle)});
    scenes.push_back({"bunker", BunkerStages(battle)});
    return scenes;
}
