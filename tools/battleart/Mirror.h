#pragma once

#include "sprites/Surface.h"

// Each frame of `frameWidth` turned to face the other way, the frames kept in their order.
TSurface Mirrored(const TSurface& picture, int frameWidth);
