#pragma once

#include <string>

// A new token for one submission: letters and digits from the system's random source, too many
// to guess.
std::string NewToken();
