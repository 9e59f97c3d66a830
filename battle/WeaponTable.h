#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The seven weapons of the gun: what a shot does, how often it fires, where its muzzle is and
// what flies. Rockets have a right- and a left-facing picture.
struct TWeaponRow {
    uint8_t Damage;
    uint8_t FireRate; // shots a second at the nominal 50 frames
    double MuzzleAlong;
    double MuzzleAcross;
    std::string_view ShotRight;
    std::string_view ShotLeft;
    double StepScale;
    std::string_view Sound; // empty: silent
};

inline constexpr std::array<TWeaponRow, 8> WeaponTable{{
    {},
    {1, 3, 40, 4, "Bullet1", "Bullet1", 0.5, "Shot"},
    {3, 10, 60, 4, "Bullet1", "Bullet1", 0.5, "Shot"},
    {2, 10, 46, 3, "Bullet1", "Bullet1", 0.5, "Shot"},
    {2, 13, 60, 2, "Bullet1", "Bullet1", 0.5, "Shot"},
    {20, 1, 35, -13, "RaketaR2", "RaketaL2", 0.2, "Roket"},
    {10, 1, 35, -13, "RaketaR1", "RaketaL1", 0.2, "Roket"},
    {10, 2, 35, -15, "Granata", "Granata", 0.15, ""},
}};

inline constexpr int WeaponCount = 7;
// The grenade launcher holds the gun between these elevations.
inline constexpr int GrenadeMinAngle = 30;
inline constexpr int GrenadeMaxAngle = 70;

// Where the weapon icons of the bottom panel stand, weapons 1..7.
struct TPanelPlace {
    int X;
    int Y;
};
inline constexpr std::array<TPanelPlace, 8> PanelPlaces{
    {{}, {506, 557}, {541, 555}, {589, 558}, {629, 555}, {661, 557}, {698, 556}, {749, 561}}};
