#pragma once

#include "platform/Platform.h"
#include "sprites/ImageList.h"
#include "sprites/Surface.h"

#include <string>
#include <vector>

struct TReviewPicture {
    std::string Name;
    TSurface Picture;
};

// Battle scenes drawn the way the game's frame draws them, from the battle pictures and the
// background "FonGame" of the menu pictures: the battlefield in play facing either way, the
// vehicle lost, the gun at every elevation, the vehicle along the whole road and the bunker's
// stages. Throws EPictureNotFound for a picture a list lacks.
std::vector<TReviewPicture> BattleScenes(const TPictureCollection& battle,
                                         const TPictureCollection& menu,
                                         platform::TextRenderer& text);
