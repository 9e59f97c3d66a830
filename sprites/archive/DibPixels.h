#pragma once

#include "DibHeader.h"

#include <span>

// Fill `picture`, already sized to the header, from pixel bytes that hold all of it.
void DecodeDibRows(const TDibHeader& header, std::span<const uint8_t> pixels, TSurface& picture);
void DecodeDibRle(const TDibHeader& header, std::span<const uint8_t> pixels, TSurface& picture);
