#include "Banners.h"

#include "BattleServices.h"
#include "Vehicle.h"
#include "shell/GameState.h"

namespace {

void UsePicture(TImageSpriteEx& Sprite, const char* Name, double X, double Y) {
    UseBattlePicture(Sprite, Name);
    Sprite.X = X;
    Sprite.Y = Y;
    Sprite.SetZ(10);
}

// The banner stays through the name entry that may follow a lost game.
bool KeepsDieBanner() {
    const std::string& screen = G.CurrentScreen;
    return screen == "Game" || screen == "ExitGame?" || screen == "EnterName";
}

} // namespace

TLifes::TLifes(TSprite* AParent) : TImageSpriteEx(AParent) {
    UsePicture(*this, "Life", 300, 30);
}

// Leaving the battle removes the row, which still shows in that last frame.
void TLifes::Render() {
    if (!OnGameScreens())
        Kill();
    if (!G.Player || !Engine()->Surface())
        return;
    for (int i = 1; i <= G.Player->Lives; ++i)
        Image->DrawFrame(*Engine()->Surface(), 345 + 30 * i, 10, 0);
}

TScrDie::TScrDie(TSprite* AParent) : TImageSpriteEx(AParent) {
    UsePicture(*this, "ScrDie", 359, 115);
    Visible = false;
}

// A hidden banner is never rendered, so it looks for the end of its battle as it moves too;
// otherwise every game left while the vehicle was up would leave one behind for good.
void TScrDie::Advance(int Tick) {
    TImageSpriteEx::Advance(Tick);
    if (!Visible && !KeepsDieBanner())
        Kill();
}

void TScrDie::Render() {
    if (!KeepsDieBanner())
        Kill();
    if (Engine()->Surface())
        Image->DrawFrame(*Engine()->Surface(), 359, 115, 0);
}
