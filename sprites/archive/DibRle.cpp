#include "ByteReader.h"
#include "Dib.h"
#include "DibPixels.h"

// Run-length data: pairs of (count, index) runs, or a 0 escape followed by end of line (0),
// end of picture (1), a jump (2, dx, dy) or a literal run of n indices padded to 16 bits.
// Pixels the data never reaches keep palette entry 0.
void DecodeDibRle(const TDibHeader& h, std::span<const uint8_t> pixels, TSurface& picture) {
    picture.Fill(h.Palette[0]);
    const bool nibbles = h.Compression == TDibCompression::Rle4;
    uint64_t x = 0, y = 0;
    auto put = [&](uint8_t index) {
        if (x < h.Width && y < h.Rows)
            picture.Row(h.SurfaceRow(static_cast<uint32_t>(y)))[x] = h.Palette[index];
        ++x;
    };
    auto nibble = [](uint8_t byte, unsigned i) {
        return static_cast<uint8_t>(i % 2 ? byte & 15 : byte >> 4);
    };

    TByteReader in(pixels, DibInvalid);
    while (in.Remaining() >= 2 && y < h.Rows) {
        const uint8_t count = in.U8();
        const uint8_t value = in.U8();
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                put(nibbles ? nibble(value, i) : value);
            continue;
        }
        switch (value) {
        case 0:
            x = 0;
            ++y;
            break;
        case 1:
            return;
        case 2:
            x += in.U8();
            y += in.U8();
            break;
        default: {
            const auto run = in.Bytes(nibbles ? (value + 1) / 2 : value);
            for (unsigned i = 0; i < value; ++i)
                put(nibbles ? nibble(run[i / 2], i) : run[i]);
            if (run.size() % 2)
                in.Skip(1);
        }
        }
    }
}
