#pragma once

#include "sprites/Rect.h"
#include "sprites/Surface.h"

#include <string>
#include <vector>

// The menu screens as the game puts them together: pictures at their places and the texts it
// writes over them, filled with sample values. For reviewing the menu art and testing that it
// holds the texts.
struct TScreenPicture {
    std::string Name;
    int X = 0;
    int Y = 0;
    int Frame = 0;
};

struct TScreenText {
    int X = 0;
    int Y = 0;
    std::string Font;
    int Size = 0;
    bool Bold = false;
    TColor Color = 0;
    std::string Text;
    TRect Frame; // the text's cell must stay inside
};

// The options screen's orange frame around the selected row.
struct TScreenOutline {
    TRect Rect;
    TColor Color = 0;
    int PenWidth = 1;
};

struct TMenuScreen {
    std::string Name;
    std::vector<TScreenPicture> Pictures; // in drawing order
    std::vector<TScreenText> Texts;
    std::vector<TScreenOutline> Outlines; // drawn after the texts
};

// The places in the pictures that the art keeps free for the game's texts, in the pictures'
// own coordinates: inside a panel's rim below its title bar, and between the question box's
// stripes.
inline constexpr TRect PanelTextArea{8, 56, 492, 472};
inline constexpr TRect AskBoxTextArea{10, 30, 490, 250};

// Every screen of the menus; the name entry stands on the battle background when there is one.
std::vector<TMenuScreen> MenuScreens(bool haveBattleBackground);
