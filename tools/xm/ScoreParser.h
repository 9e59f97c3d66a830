#pragma once

#include "Score.h"

#include <string>
#include <string_view>

// Throws std::runtime_error "<source>:<line>: <what is wrong>".
TScore ParseScore(std::string_view text, const std::string& source);
