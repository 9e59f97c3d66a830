#pragma once

#include "sprites/Surface.h"

struct TGroundArt {
    TSurface Background; // "FonGame"
    TSurface Strip;      // "Niz"
};

// Lays the soil along the road over the backdrop. Row d of `soil` is the look of the ground d
// pixels below its surface, so the crust and the layers follow every slope. The strip is the
// same ground cut out for the collisions: soil below the surface, `key` above it.
TGroundArt ComposeGround(const TSurface& backdrop, const TSurface& soil, TColor key);

// Turns every pixel of `picture`, placed at (left, top), that lies in the ground into `key`, so
// a building drawn over the ground ends on the road's surface.
void KeyBelowRoad(TSurface& picture, int left, int top, TColor key);
