/*
 * Writes the surface as an uncompressed 24-bit bottom-up DIB with a 40-byte header and no palette,
 * a form DecodeDib reads.
 */
#include "ArchiveError.h"
#include "ByteWriter.h"
#include "Dib.h"

std::vector<uint8_t> EncodeDib(const TSurface& picture) {
    const auto width = static_cast<uint32_t>(picture.Width());
    const auto height = static_cast<uint32_t>(picture.Height());
    // Width 5 takes 15 bytes, padded to a stride of 16.
    const uint64_t stride = (uint64_t(width) * 3 + 3) / 4 * 4;
    // The image size field holds only 32 bits, so a larger total is refused before any output.
    if (stride * height > UINT32_MAX)
        throw EArchiveError("Picture is too large to store");
    TByteWriter out;
    out.U32(40);
    out.U32(width);
    out.U32(height); // positive: bottom row first
    out.U16(1);      // planes
    out.U16(24);
    out.U32(0); // no compression
    out.U32(static_cast<uint32_t>(stride * height));
    out.U32(0); // resolution
    out.U32(0);
    out.U32(0); // colours used
    out.U32(0); // colours important
    for (int y = picture.Height() - 1; y >= 0; --y) {
        const uint32_t* row = picture.Row(y);
        for (uint32_t x = 0; x < width; ++x) {
            // Only the low three bytes of each pixel are stored, lowest first.
            out.U8(static_cast<uint8_t>(row[x]));
            out.U8(static_cast<uint8_t>(row[x] >> 8));
            out.U8(static_cast<uint8_t>(row[x] >> 16));
        }
        for (uint64_t pad = uint64_t(width) * 3; pad < stride; ++pad)
            out.U8(0);
    }
    return out.Take();
}
