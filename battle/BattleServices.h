#pragma once

#include "sprites/ImageList.h"
#include "sprites/ImageSprite.h"
#include "sprites/Sprite.h"

#include <string>

// What the battle's sprites need of the game around them. They include this, not the window,
// so each sprite's file shows what it depends on.

// A battle picture by name; "Image '%s' not found" when the archive lacks it.
TPictureCollectionItem& BattlePicture(const std::string& Name);
// Gives a sprite a battle picture and the picture's size.
void UseBattlePicture(TImageSprite& Sprite, const std::string& Name);
// The root every battle sprite is made under.
TSprite* BattleEngine();
// The freeze: level banner, the vehicle down, a pause or a question over the battle.
bool Frozen();
// "Game" alone, or the battle with its "EXIT GAME?" question over it.
bool InPlay();
bool OnGameScreens();
// A 1-in-n chance: a draw of Random(n) that comes out as n - 1.
bool Chance(int32_t n);
// The polled battle controls of this frame.
bool InputUp();
bool InputDown();
bool InputLeft();
bool InputRight();
bool InputButton1();
bool InputButton2();
