#pragma once

#include <cmath>
#include <cstdint>

// The nearest integer, halves going to the even neighbour (the default rounding mode).
inline int32_t Round(double x) {
    return static_cast<int32_t>(std::nearbyint(x));
}
