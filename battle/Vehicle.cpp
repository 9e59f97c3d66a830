#include "Vehicle.h"

#include "shell/Form1.h"
#include "shell/GameState.h"

namespace {

void UsePicture(TImageSprite& Sprite, const char* Name) {
    Sprite.Image = &Form1->GameImgs.Items.FindPicture(Name);
    Sprite.Width = Sprite.Image->Width();
    Sprite.Height = Sprite.Image->Height();
}

} // namespace

TPlayer::TPlayer(TSprite* AParent) : TImageSprite(AParent) {
    UsePicture(*this, "PlayerR");
    X = VehicleStartX;
    Y = GroundLineY - Height;
}

TNiz::TNiz(TSprite* AParent) : TImageSprite(AParent) {
    UsePicture(*this, "Niz");
    X = 0;
    Y = 478;
    SetZ(-9);
    PixelExact = true;
}

// A vehicle the lost game already took away is not removed twice.
void RemovePlayer() {
    if (G.Player)
        G.Player->Kill();
}
