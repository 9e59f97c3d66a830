/*
 * Builds one small DIB per stored form with TDibBuilder and pairs it with the colours it must
 * decode to. Rows are stored bottom up unless the height is negative, and each row is padded to
 * four bytes, so the first stored row is the last row of Expected. Sparse makes large run-length
 * pictures from a few bytes.
 */
#include "DibFixtures.h"

#include <initializer_list>

namespace {

constexpr TColor K = RGB(0, 0, 0), W = RGB(255, 255, 255), R = RGB(255, 0, 0), G = RGB(0, 255, 0),
                 B = RGB(0, 0, 255);

// Red equals i, so each of the 256 palette entries is a different colour and a wrong index shows
// up.
TColor Ramp(int i) {
    return RGB(uint8_t(i), uint8_t(255 - i), uint8_t(i / 2));
}

// Run-length pictures whose data stops long before their last pixel: far more pixels than a few
// bytes of data could paint run by run, as real pictures with large empty areas are.
constexpr int SparseWidth = 64, SparseHeight = 40;

// Compression 1 is RLE8 and 2 is RLE4. The header's image size is exactly the run-length byte
// count, and the two-entry palette puts red at entry 0.
TDibFixture Sparse(std::string name, uint16_t bits, std::initializer_list<uint8_t> rle,
                   std::vector<TColor> expected) {
    TDibBuilder dib(SparseWidth, SparseHeight, bits, bits == 8 ? 1 : 2, uint32_t(rle.size()), 2);
    dib.Quad(R).Quad(G).Bytes(rle);
    return {std::move(name), dib.Take(), SparseWidth, SparseHeight, std::move(expected)};
}

} // namespace

// DibTest picks the 24-bit fixture by position, so it must stay at index 5.
std::vector<TDibFixture> DibFixtures() {
    std::vector<TDibFixture> f;

    // Colour count 0 means the full two-entry palette. Each row is three bits at the top of a
    // byte, padded to four bytes: 0x60 is the bottom row K W W and 0xA0 is the top row W K W.
    f.push_back({"1 bit, default palette size",
                 TDibBuilder(3, 2, 1).Quad(K).Quad(W).Bytes({0x60, 0, 0, 0, 0xA0, 0, 0, 0}).Take(),
                 3,
                 2,
                 {W, K, W, K, W, W}});

    // High nibble first: 0x22 0x10 is indices 2 2 1 for the bottom row, and 0x01 0x20 is 0 1 2 for
    // the top.
    f.push_back({"4 bit, 3 colours used",
                 TDibBuilder(3, 2, 4, 0, 0, 3)
                     .Quad(R)
                     .Quad(G)
                     .Quad(B)
                     .Bytes({0x22, 0x10, 0, 0, 0x01, 0x20, 0, 0})
                     .Take(),
                 3,
                 2,
                 {R, G, B, B, B, G}});

    TDibBuilder eight(3, 2, 8);
    for (int i = 0; i < 256; ++i)
        eight.Quad(Ramp(i));
    f.push_back({"8 bit, 256 colours",
                 eight.Bytes({7, 8, 9, 0, 0, 128, 255, 0}).Take(),
                 3,
                 2,
                 {Ramp(0), Ramp(128), Ramp(255), Ramp(7), Ramp(8), Ramp(9)}});

    // The expected values fit v * 8 + v / 4 for each five-bit channel: 0x0421 holds 1 in each
    // channel and gives 8, 0x4210 holds 16 and gives 132, and 31 gives 255.
    f.push_back({"16 bit, 5-5-5",
                 TDibBuilder(3, 2, 16)
                     .U16(0x7FFF)
                     .U16(0x0421)
                     .U16(0x4210)
                     .U16(0)
                     .U16(0x7C00)
                     .U16(0x03E0)
                     .U16(0x001F)
                     .U16(0)
                     .Take(),
                 3,
                 2,
                 {R, G, B, W, RGB(8, 8, 8), RGB(132, 132, 132)}});

    // The masks come before the pixels. 0x8410 holds red and blue at 16 of 31 and green at 32 of
    // 63, which come out as 132 and 130.
    f.push_back({"16 bit fields, 5-6-5",
                 TDibBuilder(3, 2, 16, 3)
                     .U32(0xF800)
                     .U32(0x07E0)
                     .U32(0x001F)
                     .U16(0xFFFF)
                     .U16(0x0000)
                     .U16(0x8410)
                     .U16(0)
                     .U16(0xF800)
                     .U16(0x07E0)
                     .U16(0x001F)
                     .U16(0)
                     .Take(),
                 3,
                 2,
                 {R, G, B, W, K, RGB(132, 130, 132)}});

    f.push_back({"24 bit",
                 TDibBuilder(3, 2, 24)
                     .Triple(W)
                     .Triple(RGB(1, 2, 3))
                     .Triple(K)
                     .Bytes({0, 0, 0})
                     .Triple(R)
                     .Triple(G)
                     .Triple(B)
                     .Bytes({0, 0, 0})
                     .Take(),
                 3,
                 2,
                 {R, G, B, W, RGB(1, 2, 3), K}});

    // Bytes are blue, green, red, so 3 2 1 is RGB(1, 2, 3); the fourth bytes 0xFF, 0x80 and 9 must
    // change nothing.
    f.push_back({"32 bit, fourth byte ignored",
                 TDibBuilder(2, 2, 32)
                     .Bytes({3, 2, 1, 0xFF, 0, 0, 0, 0x80})
                     .Bytes({0xFF, 0, 0, 9, 0, 0xFF, 0, 9})
                     .Take(),
                 2,
                 2,
                 {B, G, RGB(1, 2, 3), K}});

    // These masks put red in the low byte, so 0x00030201 is red 1, green 2, blue 3, and 0xFF is
    // pure red.
    f.push_back({"32 bit fields, blue in the high byte",
                 TDibBuilder(2, 1, 32, 3)
                     .U32(0x000000FF)
                     .U32(0x0000FF00)
                     .U32(0x00FF0000)
                     .U32(0x00030201)
                     .U32(0x000000FF)
                     .Take(),
                 2,
                 1,
                 {RGB(1, 2, 3), R}});

    f.push_back({"24 bit, top row first",
                 TDibBuilder(1, -2, 24).Triple(R).Bytes({0}).Triple(B).Bytes({0}).Take(),
                 1,
                 2,
                 {R, B}});

    // The uint16_t casts select the 12-byte-header constructor. With no colour count there, 4 bits
    // take all 16 palette entries of three bytes each; 0xF1 0xF0 is 15 1 15 for the bottom row.
    TDibBuilder core(uint16_t(3), uint16_t(2), uint16_t(4));
    for (int i = 0; i < 16; ++i)
        core.Triple(i == 1 ? R : i == 15 ? G : K);
    f.push_back({"12-byte header, 3-byte palette",
                 core.Bytes({0xF1, 0xF0, 0, 0, 0x1F, 0x10, 0, 0}).Take(),
                 3,
                 2,
                 {R, G, R, G, R, G}});

    const std::initializer_list<uint8_t> rle8 = {
        4, 1, 0, 0,                   // bottom row: four of colour 1, end of line
        0, 3, 2, 3, 2, 0, 1, 1, 0, 0, // literal 2 3 2 (padded), one 1, end of line
        0, 2, 2, 0, 2, 3, 0, 1,       // jump two right, two of colour 3, end of picture
    };
    // The top row is the last one the data reaches; the jump leaves its first two pixels on
    // palette entry 0, black.
    f.push_back({"RLE8 with runs, literals, a jump and untouched pixels",
                 TDibBuilder(4, 3, 8, 1, uint32_t(rle8.size()), 4)
                     .Quad(K)
                     .Quad(R)
                     .Quad(G)
                     .Quad(B)
                     .Bytes(rle8)
                     .Take(),
                 4,
                 3,
                 {K, K, B, B, G, B, G, R, R, R, R, R}});

    const std::initializer_list<uint8_t> rle4 = {
        5, 0x12, 0,    0,             // bottom row: 1 2 1 2 1, end of line
        0, 5,    0x12, 0x31, 0x20, 0, // literal 1 2 3 1 2 (padded)
        0, 1,                         // end of picture
    };
    // A run of 5 with 0x12 alternates the two nibbles as 1 2 1 2 1; the five-nibble literal takes
    // three bytes plus a pad byte to stay even.
    f.push_back({"RLE4 with runs and an odd literal",
                 TDibBuilder(5, 2, 4, 2, uint32_t(rle4.size()), 4)
                     .Quad(K)
                     .Quad(R)
                     .Quad(G)
                     .Quad(B)
                     .Bytes(rle4)
                     .Take(),
                 5,
                 2,
                 {R, G, B, R, G, R, G, R, G, R}});

    // Pixels the data never reaches keep palette entry 0.
    const std::vector<TColor> untouched(SparseWidth * SparseHeight, R);
    f.push_back(Sparse("RLE8 ending at once", 8, {0, 1}, untouched));
    f.push_back(Sparse("RLE4 ending at once", 4, {0, 1}, untouched));
    std::vector<TColor> jumped = untouched;
    // Stored rows go bottom up: 19 rows up from the bottom is surface row 20.
    jumped[20 * SparseWidth + 5] = jumped[20 * SparseWidth + 6] = G;
    // The delta 0 2 5 19 moves from the bottom-left pixel to x 5 on stored row 19 of 40. Then 2 1
    // paints entry 1, green, at x 5 and 6.
    f.push_back(Sparse("RLE8 jumping up and across", 8, {0, 2, 5, 19, 2, 1, 0, 1}, jumped));
    return f;
}
