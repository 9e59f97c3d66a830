#pragma once

#include "ByteReader.h"
#include "sprites/Surface.h"

#include <array>
#include <cstdint>

enum class TDibCompression : uint32_t { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The largest picture a header may declare, whatever its compression; a larger one is refused
// before anything is allocated for it. The game's largest pictures are a screen across (800 by
// 600); these leave room for long strips of frames while a damaged or hostile header (run-length
// data can claim a whole picture in two bytes) cannot make us allocate more than 64 MiB.
constexpr uint32_t MaxDibSide = 16384;
constexpr uint64_t MaxDibPixels = uint64_t(1) << 24;

// Everything in front of the pixels, checked for consistency.
struct TDibHeader {
    uint32_t Width = 0;
    uint32_t Rows = 0; // |height|
    bool TopDown = false;
    uint16_t BitCount = 0;
    TDibCompression Compression = TDibCompression::None;
    uint32_t ImageSize = 0;
    std::array<uint32_t, 3> Masks{}; // red, green, blue, for 16 and 32 bits
    std::array<TColor, 256> Palette{};

    // Bytes per stored row of an uncompressed picture; rows are padded to 4 bytes.
    uint64_t Stride() const { return (uint64_t(Width) * BitCount + 31) / 32 * 4; }
    // The surface row that the n-th stored row fills.
    int SurfaceRow(uint32_t stored) const {
        return static_cast<int>(TopDown ? stored : Rows - 1 - stored);
    }
};

TDibHeader ReadDibHeader(TByteReader& in);
