#pragma once

#include "sprites/ImageList.h"
#include "sprites/Surface.h"

#include <string>
#include <vector>

// The player's vehicle as the battle draws it: hull, turret and gun, placed on the road by the
// road tables and firing along the gun, so the art can be seen where the game will put it.
struct TVehicle {
    double X = 370;
    double Y = 0;
    bool FacingRight = true;
    int TrackFrame = 0;
    int GunAngle = 90; // degrees: 0 straight up, 90 level forward
    int Weapon = 1;    // 1..7
};

// A shot in flight: its picture drawn turned by Rotation (1/256 turns) about (X, Y).
struct TShot {
    std::string Picture;
    double X = 0;
    double Y = 0;
    int Rotation = 0;
    double StepX = 0; // pixels per tick
    double StepY = 0;
};

// The vehicle driven from its start on the plateau to X, as the drive steps do: one pixel at
// a time, the road tables setting its height. Facing the other way at the end takes one more
// step, at the crawl a turn starts with.
TVehicle DriveTo(const TPictureCollection& pictures, double x, bool facingRight);

void DrawVehicle(TSurface& s, const TPictureCollection& pictures, const TVehicle& v);

// The shots one trigger pull of the vehicle's weapon sends off, at their muzzles.
std::vector<TShot> Fire(const TPictureCollection& pictures, const TVehicle& v);

void DrawShot(TSurface& s, const TPictureCollection& pictures, const TShot& shot, int ticks = 0);
