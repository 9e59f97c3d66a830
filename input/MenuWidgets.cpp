/*
 * Builds the menu's still sprites: each constructor looks its picture up by name, sizes the sprite
 * to it and sets its place and layer through one shared helper. Buttons and the tick box override
 * drawing so they show only in a given state, putting one frame of their picture straight onto the
 * engine's surface; the others draw as image sprites do. The sizes set here are what the pointer
 * tests add to the buttons' click areas.
 */
#include "MenuWidgets.h"

#include "input/MenuLayout.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "sprites/Round.h"

namespace {

void Place(TImageSprite& Sprite, const std::string& PictureName, double X, double Y, int Z) {
    // Width and Height are copied from the picture that was found, not taken from the layout.
    Sprite.Image = &Form1->DXImageList1.Items.FindPicture(PictureName);
    Sprite.Width = Sprite.Image->Width();
    Sprite.Height = Sprite.Image->Height();
    Sprite.X = X;
    Sprite.Y = Y;
    Sprite.SetZ(Z);
}

void DrawPlain(TImageSprite& Sprite, int Frame) {
    // Draws nothing while the sprite has no picture or its engine has no surface yet.
    if (Sprite.Image && Sprite.Engine()->Surface())
        Sprite.Image->DrawFrame(*Sprite.Engine()->Surface(), Round(Sprite.X), Round(Sprite.Y),
                                Frame);
}

} // namespace

TFon::TFon(TSprite* AParent, const std::string& PictureName) : TImageSprite(AParent) {
    Place(*this, PictureName, 0, 0, MenuLayout::BackgroundZ);
}

TFonB::TFonB(TSprite* AParent, const std::string& PictureName) : TImageSprite(AParent) {
    Place(*this, PictureName, MenuLayout::PanelX, MenuLayout::PanelY, MenuLayout::PanelZ);
}

TMenuB::TMenuB(TSprite* AParent, uint16_t AX, uint16_t AY, const std::string& PictureName)
    : TImageSprite(AParent) {
    Place(*this, PictureName, AX, AY, MenuLayout::ButtonZ);
}

void TMenuB::Render() {
    if (Highlighted)
        DrawPlain(*this, 0);
}

TAsk::TAsk(TSprite* AParent, const std::string& PictureName) : TImageSprite(AParent) {
    Place(*this, PictureName, MenuLayout::AskBox.X, MenuLayout::AskBox.Y, MenuLayout::AskBoxZ);
}

THlp::THlp(TSprite* AParent) : TImageSprite(AParent) {
    // The page number is read only here; for example, HelpPageNo 3 loads "Hlp3". So turning a page
    // means making a new sprite.
    Place(*this, std::string(MenuLayout::HelpPagePrefix) + std::to_string(G.HelpPageNo),
          MenuLayout::HelpPageX, MenuLayout::HelpPageY, MenuLayout::ButtonZ);
}

TChk::TChk(TSprite* AParent) : TImageSprite(AParent) {
    Place(*this, std::string(MenuLayout::SendTick.Picture), MenuLayout::SendTick.X,
          MenuLayout::SendTick.Y, MenuLayout::AskBoxZ);
}

// The box hides itself once its screen is left, until someone shows it again.
void TChk::Render() {
    if (G.CurrentScreen != "EnterName")
        Shown = false;
    if (Shown)
        DrawPlain(*this, G.Config.SendResult ? 1 : 0);
}
