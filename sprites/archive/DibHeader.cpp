/*
 * Reads a 12-byte core or 40-byte info header, checks size and bit depth before anything depends
 * on them, then reads masks and palette, leaving the reader just past the palette.
 */
#include "DibHeader.h"

#include "ArchiveError.h"
#include "Dib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

[[noreturn]] void Invalid() {
    throw EArchiveError(DibInvalid);
}

// Any other value read from the file, such as an unknown compression, leaves the switch and gives
// false.
bool CompressionFits(TDibCompression c, uint16_t bits) {
    switch (c) {
    case TDibCompression::None:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case TDibCompression::Rle8:
        return bits == 8;
    case TDibCompression::Rle4:
        return bits == 4;
    case TDibCompression::BitFields:
        return bits == 16 || bits == 32;
    }
    return false;
}

} // namespace

TDibHeader ReadDibHeader(TByteReader& in) {
    TDibHeader h;
    const uint32_t headerSize = in.U32();
    const bool core = headerSize == 12;
    uint32_t colorsUsed = 0;
    if (core) {
        h.Width = in.U16();
        h.Rows = in.U16();
        in.U16(); // planes
        h.BitCount = in.U16();
    } else if (headerSize == 40) {
        const int32_t width = in.I32();
        // Widened to 64 bits so std::abs of the lowest 32-bit height cannot overflow; a negative
        // height means rows are stored top first.
        const int64_t height = in.I32();
        in.U16(); // planes
        h.BitCount = in.U16();
        h.Compression = static_cast<TDibCompression>(in.U32());
        h.ImageSize = in.U32();
        in.Skip(8); // resolution
        colorsUsed = in.U32();
        in.U32(); // colours important
        if (width < 0)
            Invalid();
        h.Width = static_cast<uint32_t>(width);
        h.Rows = static_cast<uint32_t>(std::abs(height));
        h.TopDown = height < 0;
    } else {
        Invalid();
    }
    if (h.Width > MaxDibSide || h.Rows > MaxDibSide || uint64_t(h.Width) * h.Rows > MaxDibPixels ||
        !CompressionFits(h.Compression, h.BitCount))
        Invalid();

    if (h.Compression == TDibCompression::BitFields)
        h.Masks = {in.U32(), in.U32(), in.U32()};
    else if (h.BitCount == 16)
        h.Masks = {0x7C00, 0x03E0, 0x001F};
    else
        h.Masks = {0xFF0000, 0x00FF00, 0x0000FF};

    uint32_t entries = colorsUsed;
    // Without a count, paletted depths take the full table, 8 bits giving 256 entries; the cap at
    // 256 keeps larger counts inside Palette. Core entries are 3 bytes, info entries 4.
    if (entries == 0 && h.BitCount <= 8)
        entries = 1u << h.BitCount;
    entries = std::min<uint32_t>(entries, 256);
    for (uint32_t i = 0; i < entries; ++i) {
        const auto e = in.Bytes(core ? 3 : 4);
        h.Palette[i] = RGB(e[2], e[1], e[0]);
    }
    return h;
}
