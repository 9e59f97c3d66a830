#pragma once

#include "MenuScreens.h"
#include "platform/Platform.h"
#include "sprites/ImageList.h"
#include "sprites/Surface.h"

#include <string>
#include <vector>

// Draws a screen as the game's frame does: the pictures in layer order, then the texts.
// Throws EPictureNotFound for a picture the list lacks.
TSurface ComposeScreen(const TMenuScreen& screen, const TPictureCollection& pictures,
                       platform::TextRenderer& text);

// The cell a text takes when drawn, right and bottom exclusive.
TRect TextCell(const TScreenText& t, platform::TextRenderer& text);

// One line per text whose cell leaves its frame.
std::vector<std::string> TextsOutsideFrames(const TMenuScreen& screen,
                                            platform::TextRenderer& text);
