#pragma once

#include "sprites/Rect.h"
#include "sprites/Surface.h"

// Cutting the game's frames up and putting review pictures together from the pieces.

// Copies the part `from` of src to (x, y) of dest.
void Paste(TSurface& dest, const TSurface& src, const TRect& from, int x, int y);

// Copies to dest every pixel in which frame differs from empty: what the frame has that the
// empty one lacks, laid over what dest shows. All three are the same size.
void LayDifference(TSurface& dest, const TSurface& frame, const TSurface& empty);

// Every pixel made a square of factor x factor pixels.
TSurface Enlarged(const TSurface& src, int factor);
