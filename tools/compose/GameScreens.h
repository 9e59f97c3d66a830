#pragma once

#include "sprites/Rect.h"
#include "sprites/Surface.h"

#include <string>
#include <vector>

// The menu screens as the game itself shows them, taken headless from a game run on the build's
// archives with sample settings and scores: for reviewing the menu art and checking that it
// holds the game's texts.
struct TShotText {
    std::string Text;
    TRect Cell;  // what the text covers, right and bottom exclusive
    TRect Frame; // where the art keeps room for it
};

struct TScreenShot {
    std::string Name;
    TSurface Picture;
    std::vector<TShotText> Texts;
};

// gameFolder holds Data/MData.dxg, Data/GData.dxg and Sound/GSnd.dxg; nothing is written there.
// Throws when the game cannot start from them.
std::vector<TScreenShot> ShootMenuScreens(const std::string& gameFolder);

// One line per text whose cell leaves its frame.
std::vector<std::string> TextsOutsideFrames(const TScreenShot& shot);
