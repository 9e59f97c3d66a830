#pragma once

#include "sprites/Surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Device-independent bitmaps: a 40- or 12-byte header, optional bit-field masks, a palette and
// the pixels (1/4/8/16/24/32 bits, run-length 8 and 4, bit fields, either row order).
// A picture without pixels (empty data, zero width or height) decodes to nothing; anything
// malformed, and any picture larger than DibHeader.h allows, is an EArchiveError
// "DIB is invalid".
std::optional<TSurface> DecodeDib(std::span<const uint8_t> dib);
// The same behind a 14-byte "BM" file header whose pixel offset is honoured.
std::optional<TSurface> DecodeBmpFile(std::span<const uint8_t> file);
// 24 bits per pixel, bottom row first, uncompressed.
std::vector<uint8_t> EncodeDib(const TSurface& picture);

extern const char* const DibInvalid;
