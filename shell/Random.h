#pragma once

#include <cstdint>

// The game's one random generator. Seeded once at start-up; tests seed it to replay a game.
void Randomize(uint64_t Seed);

// A uniform integer 0 .. n - 1; 0 when n is not positive.
int32_t Random(int32_t n);
