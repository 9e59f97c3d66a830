#pragma once

#include <cstdint>

// Every score is kept XORed with this, in memory and on disk.
constexpr int32_t ScoreMask = 28463;
