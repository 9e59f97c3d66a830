#pragma once

#include "sprites/ImageSprite.h"

#include <string>

// The sprites the menus are made of. Each takes its picture from the menu list by name when it
// is made and never moves; the screen builders create, light and kill them.

// A full-screen background.
class TFon : public TImageSprite {
  public:
    TFon(TSprite* AParent, const std::string& PictureName);
};

// The panel of a sub-screen.
class TFonB : public TImageSprite {
  public:
    TFonB(TSprite* AParent, const std::string& PictureName);
};

// A menu button: its picture is the lit face, so it shows only while selected, though its
// place still takes clicks.
class TMenuB : public TImageSprite {
  public:
    TMenuB(TSprite* AParent, uint16_t AX, uint16_t AY, const std::string& PictureName);
    bool Highlighted = false;
    void Render() override;
};

// The box under a question's texts.
class TAsk : public TImageSprite {
  public:
    TAsk(TSprite* AParent, const std::string& PictureName);
};

// The help page numbered HelpPageNo when it was made.
class THlp : public TImageSprite {
  public:
    explicit THlp(TSprite* AParent);
};

// The "send the result" tick box of the name entry.
class TChk : public TImageSprite {
  public:
    explicit TChk(TSprite* AParent);
    bool Shown = false;
    void Render() override;
};
