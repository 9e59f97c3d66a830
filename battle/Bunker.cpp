#include "Bunker.h"

#include "BattleServices.h"
#include "Vehicle.h"
#include "shell/GameState.h"
#include "sprites/Round.h"

namespace {

void Place(TImageSprite& Sprite, const char* Picture, double X, double Y) {
    UseBattlePicture(Sprite, Picture);
    Sprite.X = X;
    Sprite.Y = Y;
    Sprite.SetZ(-1);
}

// The strip's picture stretched to Part / Whole of its width, worked out as one exact fraction so
// that a length of exactly half a pixel rounds to even; nothing at all once nothing is left.
void DrawShare(TImageSprite& Strip, int32_t Part, int32_t Whole) {
    if (!OnGameScreens())
        Strip.Kill();
    if (!Strip.Engine()->Surface())
        return;
    const int length = Whole > 0 ? Round(double(Part) * Strip.Width / Whole) : 0;
    const int left = Round(Strip.X), top = Round(Strip.Y);
    const TRect box{left, top, left + length, top + Strip.Height};
    Strip.Image->DrawFrameStretched(*Strip.Engine()->Surface(), box, 0);
}

} // namespace

TBunker::TBunker(TSprite* AParent) : TImageSprite(AParent) {
    Place(*this, "BunkerN1", 323, 355);
}

TBunkerVerh::TBunkerVerh(TSprite* AParent) : TImageSprite(AParent) {
    Place(*this, "BunkerV1", 323, 289);
}

TPolosa1::TPolosa1(TSprite* AParent) : TImageSprite(AParent) {
    Place(*this, "Polosa1", 48, 576);
}

void TPolosa1::Render() {
    DrawShare(*this, G.Player ? G.Player->Health : 0, 100);
}

TPolosa2::TPolosa2(TSprite* AParent) : TImageSprite(AParent) {
    Place(*this, "Polosa2", 199, 576);
}

// Before a level has set the bunker's full strength there is nothing to show.
void TPolosa2::Render() {
    DrawShare(*this, G.BunkerHealth, G.BunkerHealthMax);
}
