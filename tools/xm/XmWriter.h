#pragma once

#include "XmModule.h"

#include <cstdint>
#include <vector>

// The module as an XM 1.04 file: linear frequencies, packed patterns, delta-coded samples.
// Throws std::runtime_error when the module does not fit the format.
std::vector<uint8_t> EncodeXm(const TXmModule& module);
