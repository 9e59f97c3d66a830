/*
 * Rebuilds the vehicle's placement, drawing and shots from the battle's own constants, so the art
 * can be checked where the game will put it. DriveTo moves a TVehicle one pixel at a time while
 * FollowTerrain sets its height from the road tables. DrawVehicle draws the turret, hull and gun
 * from the picture collection. Fire gives the shots at their muzzles, and DrawShot draws each one
 * advanced by some ticks. Gun angles are in degrees, with 0 up and 90 level, and drawing rotations
 * are in 1/256 turns.
 */
#include "Vehicle.h"

#include "battle/RoadProfile.h"

#include <cmath>
#include <numbers>

namespace {

// Converts degrees to 1/256 turns: 90 degrees becomes 64.
constexpr double TurnsPerDegree = 256.0 / 360.0;

// The nearest integer, halves to the even neighbour (the default rounding mode).
int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// Takes a point 35 pixels in from the front edge, rounded, and finds the stretch holding it in the
// table for the driving direction. It returns that stretch's line at the point, minus the hull
// height, computed in long double. Outside every stretch y is left unchanged.
double FollowTerrain(double x, double y, int width, int height, bool right) {
    const double front = right ? x + width - 35 : x + 35;
    const int p = Nearest(front);
    for (const road::TStretch& s : right ? road::DrivingRight : road::DrivingLeft)
        if (p >= s.From && p < s.To)
            return static_cast<double>((s.Base - height) +
                                       static_cast<long double>(front - s.Origin) * s.Slope());
    return y;
}

std::string Facing(const TVehicle& v, const std::string& right, const std::string& left) {
    return v.FacingRight ? right : left;
}

struct TWeaponRow {
    double Along;
    double Across;
    double Scale;
    const char* Right; // the shot picture facing right and left
    const char* Left;
};

// Indexed by Weapon - 1. Along and Across give the muzzle's offset from the gun's pivot, along the
// barrel and across it. Scale times the gun picture's width gives the shot's speed per tick.
constexpr TWeaponRow Weapons[7] = {
    {40, 4, 0.5, "Bullet1", "Bullet1"},     {60, 4, 0.5, "Bullet1", "Bullet1"},
    {46, 3, 0.5, "Bullet1", "Bullet1"},     {60, 2, 0.5, "Bullet1", "Bullet1"},
    {35, -13, 0.2, "RaketaR2", "RaketaL2"}, {35, -13, 0.2, "RaketaR1", "RaketaL1"},
    {35, -15, 0.15, "Granata", "Granata"},
};

// Works in polar form: r is the distance to the muzzle, and theta is the gun's angle from level
// plus the muzzle offset's own angle. For weapon 1 at 90 degrees facing right, r cos theta = 40
// and r sin theta = 4, so the shot starts at (v.X + 58, v.Y - 6).
TShot ShotAt(const TPictureCollection& pictures, const TVehicle& v, double across, int degrees) {
    const TWeaponRow& w = Weapons[v.Weapon - 1];
    const double toRad = std::numbers::pi / 180;
    const double r = std::hypot(w.Along, across);
    const double theta = (v.GunAngle - 90) * toRad + std::atan(across / w.Along);
    const double gunWidth = pictures.FindPicture("WeaponR1").Width();
    const int rotation = Nearest((degrees - 90) * TurnsPerDegree);
    TShot shot;
    shot.Picture = Facing(v, w.Right, w.Left);
    shot.X = v.FacingRight ? v.X + 18 + r * std::cos(theta) : v.X + 62 - r * std::cos(theta);
    shot.Y = v.Y - 10 + r * std::sin(theta);
    // Mirrored when facing left and brought into 0..255: 0 degrees gives -64, which becomes 192
    // facing right and 64 facing left.
    shot.Rotation = ((v.FacingRight ? rotation : -rotation) % 256 + 256) % 256;
    shot.StepX = std::cos((degrees - 90) * toRad) * gunWidth * w.Scale * (v.FacingRight ? 1 : -1);
    shot.StepY = std::sin((degrees - 90) * toRad) * gunWidth * w.Scale;
    return shot;
}

} // namespace

TVehicle DriveTo(const TPictureCollection& pictures, double x, bool facingRight) {
    const TPictureCollectionItem& hull = pictures.FindPicture("PlayerR");
    TVehicle v;
    // The vehicle starts on the plateau at TVehicle's default X, with the hull's bottom on the
    // plateau line.
    v.Y = road::PlateauY - hull.Height();
    const auto step = [&](bool right, double distance) {
        v.FacingRight = right;
        v.X += right ? distance : -distance;
        v.Y = FollowTerrain(v.X, v.Y, hull.Width(), hull.Height(), right);
    };
    const bool right = x >= v.X;
    // Stops within a pixel of x without landing on it: driving from 370 towards 372.5 stops at
    // 372.
    while (std::abs(x - v.X) >= 1)
        step(right, 1);
    // The 0.1-pixel step only changes the facing and re-reads the terrain.
    if (right != facingRight)
        step(facingRight, 0.1);
    return v;
}

void DrawVehicle(TSurface& s, const TPictureCollection& pictures, const TVehicle& v) {
    const TPictureCollectionItem& hull = pictures.FindPicture(Facing(v, "PlayerR", "PlayerL"));
    const TPictureCollectionItem& turret = pictures.FindPicture(Facing(v, "VerhR", "VerhL"));
    const TPictureCollectionItem& gun =
        pictures.FindPicture(Facing(v, "WeaponR", "WeaponL") + std::to_string(v.Weapon));
    const int a = v.GunAngle;
    // From 0 to 39 degrees the turret uses frame 2, from 40 to 64 frame 1, and any other angle
    // frame 0.
    const int turretFrame = (a >= 0 && a < 40) ? 2 : (a >= 40 && a < 65) ? 1 : 0;
    // Same layer, the turret made after the hull: it is drawn first.
    turret.DrawFrame(s, Nearest(v.X - 1), Nearest(v.Y - turret.Height()), turretFrame);
    hull.DrawFrame(s, Nearest(v.X), Nearest(v.Y), v.TrackFrame);
    // Shifting by 64 turns, a quarter turn, makes a level gun at 90 degrees unrotated; facing left
    // the turn is mirrored. The pivot fractions put the gun's pivot 20 or 62 pixels across its
    // 82-pixel width and 9 pixels down its 22-pixel height.
    const int turn = Nearest(a * TurnsPerDegree);
    const double gunWidth = pictures.FindPicture("WeaponR1").Width();
    const double gunHeight = pictures.FindPicture("WeaponR1").Height();
    if (v.FacingRight)
        gun.DrawFrameRotated(s, Nearest(v.X) + 18, Nearest(v.Y) - 10, int(gunWidth), int(gunHeight),
                             0, 20 / 82.0, 9 / 22.0, turn - 64);
    else
        gun.DrawFrameRotated(s, Nearest(v.X) + 62, Nearest(v.Y) - 10, int(gunWidth), int(gunHeight),
                             0, 62 / 82.0, 9 / 22.0, 64 - turn);
}

std::vector<TShot> Fire(const TPictureCollection& pictures, const TVehicle& v) {
    const TWeaponRow& w = Weapons[v.Weapon - 1];
    // Weapon 3 adds a second shot 5 pixels less across the barrel. Weapon 6 adds two more shots at
    // 10 degrees above and below the gun.
    std::vector<TShot> shots{ShotAt(pictures, v, w.Across, v.GunAngle)};
    if (v.Weapon == 3)
        shots.push_back(ShotAt(pictures, v, w.Across - 5, v.GunAngle));
    if (v.Weapon == 6) {
        shots.push_back(ShotAt(pictures, v, w.Across, v.GunAngle + 10));
        shots.push_back(ShotAt(pictures, v, w.Across, v.GunAngle - 10));
    }
    return shots;
}

void DrawShot(TSurface& s, const TPictureCollection& pictures, const TShot& shot, int ticks) {
    const TPictureCollectionItem& item = pictures.FindPicture(shot.Picture);
    // The position after ticks steps is rounded with halves going to the even neighbour.
    item.DrawFrameRotated(s, Nearest(shot.X + ticks * shot.StepX),
                          Nearest(shot.Y + ticks * shot.StepY), item.Width(), item.Height(), 0, 0.5,
                          0.5, shot.Rotation);
}
