#pragma once

#include "sprites/Surface.h"

#include <string>

// The enemy side is not in the game yet: until its sprites are, the battle scenes show it by
// drawing its pictures from the game's battle archive over a frame the game drew. Aircraft
// and what they fire or drop, soldiers and their shots, supply drops and blood; whatever
// stands on the road is placed by the road's table.
class TEnemyStandIns {
  public:
    explicit TEnemyStandIns(TSurface& frame) : F(frame) {}

    void Draw(const std::string& picture, int x, int y, int frameIndex = 0);
    // Centred on (cx, cy).
    void Centred(const std::string& picture, int cx, int cy, int frameIndex = 0);
    // Standing on the road with its middle over left + half its width.
    void OnGround(const std::string& picture, int left, int frameIndex = 0);
    // An aircraft at (x, y) and, unless shot is empty, the projectile it launched `ticks` ago
    // from under its middle, turned by rotation (1/256 turns) and flying (stepX, stepY) a tick.
    void Aircraft(const std::string& picture, int x, int y, const std::string& shot = "",
                  int rotation = 0, double stepX = 0, double stepY = 0, int ticks = 0);
    // A landed soldier and his shot `ticks` after firing, level from his gun.
    void Soldier(const std::string& picture, int x, bool facingLeft, int ticks);

  private:
    TSurface& F;
};
