/*
 * Large and small explosions share placement and frame stepping: Centre gives a sprite its picture
 * and frame count, starts it at frame 1 and centres it, and Animate kills it when the battle or
 * its level ends, or else advances it one frame per step until the last one.
 */
#include "Explosions.h"

#include "BattleServices.h"
#include "shell/GameState.h"
#include "shell/Sound.h"

namespace {

void Centre(TImageSpriteEx& Sprite, const char* Picture, double CenterX, double CenterY, int Z) {
    UseBattlePicture(Sprite, Picture);
    Sprite.FrameCount = Sprite.Image->PatternTotal();
    Sprite.FramePos = 1.0;
    Sprite.X = CenterX - Sprite.Width / 2.0;
    Sprite.Y = CenterY - Sprite.Height / 2.0;
    Sprite.SetZ(Z);
}

// Explosions animate on through freezes; they end with their level or the battle.
void Animate(TImageSpriteEx& Sprite, int32_t BornLevel, bool Step) {
    if (!OnGameScreens() || G.Level != BornLevel)
        Sprite.Kill();
    if (!Step)
        return;
    // With 8 frames, positions 1 to 7 are shown, and the step after reaching 7 kills the sprite.
    if (Sprite.FramePos < Sprite.FrameCount - 1)
        Sprite.FramePos += 1.0;
    else
        Sprite.Kill();
}

} // namespace

TVzriv::TVzriv(TSprite* AParent, double CenterX, double CenterY)
    : TImageSpriteEx(AParent), BornLevel(G.Level) {
    Centre(*this, "Vzriv", CenterX, CenterY, 8);
    // The sound plays once per large explosion made; small ones have none.
    PlaySoundIfOn("Explod");
}

void TVzriv::Advance(int Tick) {
    TImageSpriteEx::Advance(Tick);
    // Steps happen only on even tick values.
    Animate(*this, BornLevel, Tick % 2 == 0);
}

TVzrivSmall::TVzrivSmall(TSprite* AParent, double CenterX, double CenterY)
    : TImageSpriteEx(AParent), BornLevel(G.Level) {
    Centre(*this, "VzrivSmall", CenterX, CenterY, 4);
}

void TVzrivSmall::Advance(int Tick) {
    TImageSpriteEx::Advance(Tick);
    Animate(*this, BornLevel, true);
}
