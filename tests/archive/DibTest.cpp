/*
 * Feeds DecodePictureData payloads that start with a class name: TDIB carries a bare DIB, and
 * TBitmap a byte count followed by a whole BMP file. Fixtures must decode to their pictures, BMP
 * files must be read at their pixel offset, and sizes up to the caps must decode. Every damaged
 * form must throw EArchiveError with the message "DIB is invalid".
 */
#include "ArchiveTestSupport.h"
#include "DibFixtures.h"
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/DibHeader.h"
#include "sprites/archive/PictureData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<uint8_t> Le32(size_t value) {
    TByteWriter out;
    out.U32(uint32_t(value));
    return out.Take();
}

// One length byte and the name's characters go ahead of the payload.
std::vector<uint8_t> WithClass(std::string_view className, const std::vector<uint8_t>& data) {
    return Join({{uint8_t(className.size())}, Bytes(className), data});
}

// A TBitmap payload is the file's byte count followed by the file.
std::vector<uint8_t> Bitmap(const std::vector<uint8_t>& file) {
    return WithClass("TBitmap", Join({Le32(file.size()), file}));
}

// A complete BMP file whose pixels start `gap` bytes after the DIB's header and palette.
std::vector<uint8_t> BmpFile(const std::vector<uint8_t>& dib, size_t pixelStart, size_t gap) {
    // The fourteen-byte file header holds BM, the total size, a zero reserved word and the pixel
    // offset 14 + pixelStart + gap. The gap is filled with 0xEE, so reading right after the
    // palette instead of at the offset would not match Expected.
    return Join({Bytes("BM"),
                 Le32(14 + dib.size() + gap),
                 Le32(0),
                 Le32(14 + pixelStart + gap),
                 {dib.begin(), dib.begin() + pixelStart},
                 std::vector<uint8_t>(gap, 0xEE),
                 {dib.begin() + pixelStart, dib.end()}});
}

TEST(Dib, EveryStoredFormDecodesToItsPicture) {
    for (const TDibFixture& f : DibFixtures()) {
        SCOPED_TRACE(f.Name);
        const auto picture = DecodePictureData(WithClass("TDIB", f.Dib));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), f.Width);
        EXPECT_EQ(picture->Height(), f.Height);
        EXPECT_EQ(Pixels(*picture), f.Expected);
    }
}

TEST(Dib, BitmapClassReadsABmpFileAtItsPixelOffset) {
    const TDibFixture f = DibFixtures()[5]; // 24 bit: the pixels follow the 40-byte header
    ASSERT_EQ(f.Name, "24 bit");
    // With gap 6 the offset is 14 + 40 + 6 = 60.
    const auto picture = DecodePictureData(Bitmap(BmpFile(f.Dib, 40, 6)));
    ASSERT_TRUE(picture);
    EXPECT_EQ(Pixels(*picture), f.Expected);
}

TEST(Dib, DataWithoutPixelsGivesNoPicture) {
    EXPECT_FALSE(DecodePictureData({}));
    EXPECT_FALSE(DecodePictureData(WithClass("TDIB", {})));
    EXPECT_FALSE(DecodePictureData(WithClass("TIcon", Bytes("anything at all"))));
    // Width 0 is not an error here, only no picture.
    EXPECT_FALSE(DecodePictureData(WithClass("TDIB", TDibBuilder(0, 5, 24).Take())));
}

// Gradient pixels all differ, so a swapped or shifted pixel after encoding would show.
TEST(Dib, EncodedPicturesDecodeToTheSamePixels) {
    for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {5, 7}}) {
        const TSurface source = Gradient(w, h);
        const auto decoded = DecodePictureData(EncodePictureData(source));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(Pixels(*decoded), Pixels(source));
    }
}

// Run-length data that ends at once: a whole picture of any size in two bytes.
std::vector<uint8_t> EmptyRle8(int32_t width, int32_t height) {
    // Colour count 1, image size 2 and the end-of-picture code 0 1 make the pixel count depend on
    // the header alone, so the cases below test only the size limits.
    return WithClass("TDIB", TDibBuilder(width, height, 8, 1, 2, 1).Quad(0).Bytes({0, 1}).Take());
}

constexpr auto CapSide = int32_t(MaxDibSide);
// By floor division, CapSide times RowsAtCap stays within MaxDibPixels, and one more row goes past
// it.
constexpr auto RowsAtCap = int32_t(MaxDibPixels / MaxDibSide);

TEST(Dib, PicturesUpToTheSizeCapDecode) {
    // The cases are a full-width row, a full-height column stored top first, and the largest
    // full-width rectangle the pixel cap allows; the height comes back positive.
    for (const auto& [w, h] : {std::pair{CapSide, 1}, {1, -CapSide}, {CapSide, RowsAtCap}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const auto picture = DecodePictureData(EmptyRle8(w, h));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), w);
        EXPECT_EQ(picture->Height(), std::abs(h));
    }
}

TEST(Dib, DamagedDataIsRefusedAsInvalid) {
    // A 4 x 4 RLE8 picture with a one-entry palette, whose header claims imageSize bytes of data.
    auto rle8 = [](uint32_t imageSize, std::initializer_list<uint8_t> data) {
        return TDibBuilder(4, 4, 8, 1, imageSize, 1).Quad(0).Bytes(data).Take();
    };
    // Every byte of its one row is there; only its width is too much.
    const auto wideRow =
        WithClass("TDIB", Join({TDibBuilder(CapSide + 1, 1, 8, 0, 0, 1).Quad(0).Take(),
                                std::vector<uint8_t>((CapSide + 1 + 3) / 4 * 4)}));
    const auto f24 = DibFixtures()[5].Dib;
    auto badOffset = BmpFile(f24, 40, 0);
    // Byte 10 starts the pixel-offset field, after BM, the size and the reserved word; 0xFF there
    // points past the 78-byte file.
    badOffset[10] = 0xFF;

    // Among them are a 24-bit 60000 x 60000 header with four bytes of pixels, RLE headers one past
    // each cap, and RLE codes that claim more bytes than the data holds.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"header size 20", WithClass("TDIB", Join({Le32(20), std::vector<uint8_t>(40)}))},
        {"header cut short",
         WithClass("TDIB", std::vector<uint8_t>(f24.begin(), f24.begin() + 10))},
        {"bit count 3", WithClass("TDIB", TDibBuilder(1, 1, 3).Bytes({0, 0, 0, 0}).Take())},
        {"compression 4", WithClass("TDIB", TDibBuilder(1, 1, 24, 4).Bytes({0, 0, 0, 0}).Take())},
        {"RLE8 on 4 bits", WithClass("TDIB", TDibBuilder(1, 1, 4, 1, 2).Bytes({0, 1}).Take())},
        {"bit fields on 24 bits", WithClass("TDIB", TDibBuilder(1, 1, 24, 3).Take())},
        {"bit-field masks cut short", WithClass("TDIB", TDibBuilder(1, 1, 32, 3).U32(0xFF).Take())},
        {"negative width", WithClass("TDIB", TDibBuilder(-1, 1, 24).Bytes({0, 0, 0, 0}).Take())},
        {"60000 x 60000 in a few bytes",
         WithClass("TDIB", TDibBuilder(60000, 60000, 24).Bytes({1, 2, 3, 4}).Take())},
        {"palette cut short", WithClass("TDIB", TDibBuilder(1, 1, 8).Quad(0).Quad(0).Take())},
        {"rows one byte short",
         WithClass("TDIB", std::vector<uint8_t>(f24.begin(), f24.end() - 1))},
        {"RLE 60000 x 60000", EmptyRle8(60000, 60000)},
        {"wider than the cap", EmptyRle8(CapSide + 1, 1)},
        {"taller than the cap", EmptyRle8(1, CapSide + 1)},
        {"taller than the cap, top row first", EmptyRle8(1, -CapSide - 1)},
        {"more pixels than the cap", EmptyRle8(CapSide, RowsAtCap + 1)},
        {"uncompressed, wider than the cap", wideRow},
        {"RLE size beyond the data", WithClass("TDIB", rle8(8, {0, 1}))},
        {"RLE literal beyond the data", WithClass("TDIB", rle8(4, {0, 5, 1, 2}))},
        {"bitmap length beyond the data", WithClass("TBitmap", Join({Le32(1000), Bytes("BM")}))},
        {"bitmap without BM", Bitmap(Join({Bytes("XX"), std::vector<uint8_t>(12)}))},
        {"bitmap pixel offset beyond the file", Bitmap(badOffset)},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        // Returning at all, even with no picture, counts as failure; an exception of any other
        // type escapes and fails the test as well.
        try {
            DecodePictureData(data);
            ADD_FAILURE() << "accepted";
        } catch (const EArchiveError& e) {
            EXPECT_STREQ(e.what(), "DIB is invalid");
        }
    }
}

} // namespace
