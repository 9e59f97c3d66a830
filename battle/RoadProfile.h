#pragma once

#include <array>

// The road across the battlefield. The vehicle takes its height from these tables, not from
// any picture, and the ground art is drawn from the same numbers, so the two always agree.
namespace road {

// A stretch of road under the vehicle's front point F (P = F rounded, ties to even): while
// From <= P < To the hull's bottom lies at Base + (F - Origin) * Rise / Run. Between stretches
// the vehicle keeps the height the last one left it at.
struct TStretch {
    int From;
    int To;
    int Base;
    int Origin;
    int Rise;
    int Run;

    // Held in extended precision, as the drive step computes with it.
    constexpr long double Slope() const { return static_cast<long double>(Rise) / Run; }
};

// Front point F = X + Width - 35.
inline constexpr std::array<TStretch, 5> DrivingRight{{
    {163, 191, 523, 163, 10, 27},
    {275, 371, 533, 275, -37, 95},
    {565, 656, 496, 565, -7, 90},
    {665, 693, 489, 665, 15, 14},
    {693, 761, 522, 693, 8, 67},
}};

// Front point F = X + 35.
inline constexpr std::array<TStretch, 5> DrivingLeft{{
    {133, 161, 522, 133, 10, 27},
    {245, 341, 532, 245, -37, 95},
    {565, 625, 496, 565, -7, 90},
    {625, 653, 488, 625, 15, 14},
    {663, 731, 522, 663, 8, 67},
}};

// The plateau in the middle of the field where the vehicle starts and the bunker stands.
inline constexpr int PlateauY = 496;

// The ground strip's picture lies at (0, GroundStripY) and reaches down to FieldBottom, where
// shots leave the field, so every shot below the surface meets it.
inline constexpr int GroundStripY = 478;
inline constexpr int FieldBottom = 545;

// Nearest integer to Num / Den (Den > 0), halves to the even neighbour.
constexpr int RoundRatio(long long Num, long long Den) {
    long long q = Num / Den;
    long long r = Num % Den;
    if (r < 0) {
        --q;
        r += Den;
    }
    if (2 * r > Den || (2 * r == Den && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

constexpr int HeightAt(const TStretch& s, int x) {
    return RoundRatio(static_cast<long long>(s.Base) * s.Run + (x - s.Origin) * s.Rise, s.Run);
}

// The first row of ground under column x: where the hull's bottom rests when its front point is
// over x while driving right. Left of the first stretch the road is level at its start height;
// after a stretch it stays level at the height that stretch ends with.
constexpr int GroundTop(int x) {
    const TStretch* before = nullptr;
    for (const TStretch& s : DrivingRight) {
        if (x >= s.From && x < s.To)
            return HeightAt(s, x);
        if (x >= s.To)
            before = &s;
    }
    return before ? HeightAt(*before, before->To)
                  : HeightAt(DrivingRight.front(), DrivingRight.front().From);
}

} // namespace road
