#pragma once

#include <cstdint>

// Where the score server listens unless told otherwise; the game built without an address talks
// to a server started on the same machine with its defaults.
inline constexpr uint16_t DefaultScoreServerPort = 8642;
