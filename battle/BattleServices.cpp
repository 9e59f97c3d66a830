/*
 * Thin accessors that connect the battle's sprites to the main window's picture archive, sprite
 * engine, freeze timer, screen name and polled input states, plus a one-in-n draw.
 */
#include "BattleServices.h"

#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Random.h"
#include "sprites/DXInput.h"

TPictureCollectionItem& BattlePicture(const std::string& Name) {
    return Form1->GameImgs.Items.FindPicture(Name);
}

// Width and Height come from the picture, so later centring and collisions use its size.
void UseBattlePicture(TImageSprite& Sprite, const std::string& Name) {
    Sprite.Image = &BattlePicture(Name);
    Sprite.Width = Sprite.Image->Width();
    Sprite.Height = Sprite.Image->Height();
}

TSprite* BattleEngine() {
    return &Form1->DXSpriteEngine1.Engine;
}

// Whatever enables Timer2 (a lost life, a new level, the end of the game) freezes the battle.
bool Frozen() {
    return Form1->Timer2.Enabled();
}

bool InPlay() {
    return G.CurrentScreen == "Game";
}

bool OnGameScreens() {
    return G.CurrentScreen == "Game" || G.CurrentScreen == "ExitGame?";
}

// Chance(50) is true only when Random(50) returns 49.
bool Chance(int32_t n) {
    return Random(n) == n - 1;
}

bool InputUp() {
    return Form1->DXInput1.States[isUp];
}
bool InputDown() {
    return Form1->DXInput1.States[isDown];
}
bool InputLeft() {
    return Form1->DXInput1.States[isLeft];
}
bool InputRight() {
    return Form1->DXInput1.States[isRight];
}
bool InputButton1() {
    return Form1->DXInput1.States[isButton1];
}
bool InputButton2() {
    return Form1->DXInput1.States[isButton2];
}
