#pragma once

#include "battle/BattleServices.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/Sound.h"
#include "tests/support/GameDriver.h"

#include <set>
#include <vector>

// A game started and past its level caption, the battle running; music off.
class TBattleDriver : public TGameDriver {
  public:
    TBattleDriver() {
        SwitchMusic(false);
        NewGame();
        RunFor(2000);
        RunFrames(1);
    }

    TPlayer& Player() const { return *G.Player; }
    TWeapon& Gun() const { return *G.Player->Gun; }

    // Holds a key down from now until Release.
    void Hold(int virtualKey) { Platform.pressKey(Platform.milliseconds(), virtualKey); }
    void Release(int virtualKey) { Platform.releaseKey(Platform.milliseconds(), virtualKey); }

    // The shots that appeared since the last call.
    std::vector<TBullet1*> NewShots() {
        std::vector<TBullet1*> shots;
        std::set<const TSprite*> alive;
        for (TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
            if (auto* shot = dynamic_cast<TBullet1*>(s)) {
                alive.insert(shot);
                if (!FSeen.count(shot))
                    shots.push_back(shot);
            }
        FSeen = alive;
        return shots;
    }

  private:
    std::set<const TSprite*> FSeen;
};

// A player's shot standing still at a point.
inline TBullet1* ShotAt(double x, double y, int damage) {
    auto* shot = new TBullet1(BattleEngine());
    shot->Image = &BattlePicture("Bullet1");
    shot->X = x;
    shot->Y = y;
    shot->Damage = static_cast<uint8_t>(damage);
    shot->BornLevel = G.Level;
    return shot;
}
