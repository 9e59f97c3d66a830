#pragma once

#include "platform/Platform.h"
#include "sprites/ImageList.h"
#include "sprites/Surface.h"

// Every picture of a prepared list at its own size, frame by frame, each under its name, on a
// chequered ground where the picture is transparent.
TSurface ContactSheet(const TPictureCollection& pictures, platform::TextRenderer& text);
