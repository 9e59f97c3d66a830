#pragma once

#include "sprites/Surface.h"
#include "tools/compose/HeadlessGame.h"

#include <string>
#include <vector>

struct TReviewPicture {
    std::string Name;
    TSurface Picture;
};

// Battle scenes as the game shows them, from a game started in the headless run and set up
// between frames: the battlefield in play facing either way, the vehicle lost, every gun at
// several elevations facing both ways, the vehicle along the whole road each way and the
// bunker's stages. The enemy side, which the game lacks yet, is drawn over the frames.
std::vector<TReviewPicture> BattleScenes(THeadlessGame& game);
