#pragma once

#include "sprites/Surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A stored picture: a short string naming its class, then that class's data. "TDIB" holds a
// DIB, "TBitmap" a 4-byte length and a BMP file; any other class is skipped and, like empty
// data, gives no picture.
std::optional<TSurface> DecodePictureData(std::span<const uint8_t> data);
std::vector<uint8_t> EncodePictureData(const TSurface& picture);
