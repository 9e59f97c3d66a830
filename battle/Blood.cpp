/*
 * A blood splash centred on a point, killed with its level or when its rising layer reaches a
 * multiple of 28.
 */
#include "Blood.h"

#include "BattleServices.h"
#include "shell/GameState.h"

TBlood::TBlood(TSprite* AParent, double CenterX, double CenterY)
    : TImageSpriteEx(AParent), BornLevel(G.Level) {
    UseBattlePicture(*this, "Blood");
    // Centring uses the size UseBattlePicture has just set.
    X = CenterX - Width / 2.0;
    Y = CenterY - Height / 2.0;
    SetZ(7);
}

// Blood fades through freezes too.
void TBlood::Advance(int) {
    if (!OnGameScreens() || G.Level != BornLevel)
        Kill();
    SetZ(Z() + 1);
    if (Z() % 28 == 0)
        Kill();
}
