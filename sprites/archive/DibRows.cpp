/*
 * Decodes uncompressed and bit-field pixels row by row: indexed depths look up the header palette,
 * while 16 and 32 bits go through one TChannel per mask. It relies on the caller having checked
 * that every stored row fits in the pixel bytes.
 */
#include "DibPixels.h"

#include <bit>

namespace {

// One colour component under a bit-field mask, scaled to 0..255.
class TChannel {
  public:
    explicit TChannel(uint32_t mask)
        : FMask(mask), FShift(mask ? std::countr_zero(mask) : 0), FMax(mask >> FShift) {}

    uint8_t operator()(uint32_t pixel) const {
        if (FMax == 0)
            return 0;
        const uint64_t v = (pixel & FMask) >> FShift;
        // Rounds to nearest: mask 0x03E0 gives shift 5 and maximum 31, so field 16 becomes (4080 +
        // 15) / 31 = 132 and 31 becomes 255. The 64-bit product keeps a 32-bit maximum from
        // overflowing.
        return static_cast<uint8_t>((v * 255 + FMax / 2) / FMax);
    }

  private:
    uint32_t FMask;
    int FShift;
    uint32_t FMax;
};

} // namespace

void DecodeDibRows(const TDibHeader& h, std::span<const uint8_t> pixels, TSurface& picture) {
    const uint64_t stride = h.Stride();
    const TChannel red(h.Masks[0]), green(h.Masks[1]), blue(h.Masks[2]);
    for (uint32_t y = 0; y < h.Rows; ++y) {
        const uint8_t* src = pixels.data() + y * stride;
        uint32_t* dst = picture.Row(h.SurfaceRow(y));
        for (uint32_t x = 0; x < h.Width; ++x) {
            switch (h.BitCount) {
            case 1:
                // The highest bit of each byte is the leftmost pixel.
                dst[x] = h.Palette[src[x / 8] >> (7 - x % 8) & 1];
                break;
            case 4:
                dst[x] = h.Palette[src[x / 2] >> (x % 2 ? 0 : 4) & 15];
                break;
            case 8:
                dst[x] = h.Palette[src[x]];
                break;
            case 24:
                dst[x] = RGB(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 16: {
                const uint32_t p = src[2 * x] | src[2 * x + 1] << 8;
                dst[x] = RGB(red(p), green(p), blue(p));
                break;
            }
            case 32: {
                const uint32_t p = src[4 * x] | src[4 * x + 1] << 8 | src[4 * x + 2] << 16 |
                                   uint32_t(src[4 * x + 3]) << 24;
                dst[x] = RGB(red(p), green(p), blue(p));
                break;
            }
            }
        }
    }
}
