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

void TScrDie::Render() {
    const std::string& screen = G.CurrentScreen;
    if (screen != "Game" && screen != "ExitGame?" && screen != "EnterName")
        Kill();
    if (Engine()->Surface())
        Image->DrawFrame(*Engine()->Surface(), 359, 115, 0);
}
