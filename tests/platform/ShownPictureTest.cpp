/*
 * Tests that ShownPicture::replaceWith returns true only when the given pixels differ from what it
 * last accepted, or after forget, and that it then remembers the new picture. The picture here is
 * 3 by 2 in rows of 4, so index 3 lies outside the picture and index 6 is its last pixel (row 1, x
 * 2).
 */
#include "platform/sdl/ShownPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::PixelView;
using platform::ShownPicture;

// Pictures of 3 x 2 pixels in rows of 4, the fourth pixel of a row outside the picture.
struct TPicture {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(8, 0x112233);
    int width = 3;
    PixelView view() { return {pixels.data(), width, 2, 4}; }
};

TEST(ShownPicture, OnlyAChangedOrLostPictureGoesThrough) {
    ShownPicture shown;
    TPicture picture;
    EXPECT_TRUE(shown.replaceWith(picture.view())) << "the first picture";
    EXPECT_FALSE(shown.replaceWith(picture.view())) << "the same again";

    picture.pixels[3] = 0xFFFFFF;
    EXPECT_FALSE(shown.replaceWith(picture.view())) << "a change between the rows is not seen";

    picture.pixels[6] = 0xFFFFFF;
    EXPECT_TRUE(shown.replaceWith(picture.view())) << "the last pixel changed";
    EXPECT_FALSE(shown.replaceWith(picture.view())) << "and is remembered";

    picture.pixels[0] = 0;
    picture.pixels[4] = 0;
    EXPECT_TRUE(shown.replaceWith(picture.view())) << "both rows changed";
    EXPECT_FALSE(shown.replaceWith(picture.view())) << "and both are remembered";

    shown.forget();
    EXPECT_TRUE(shown.replaceWith(picture.view())) << "the window lost it";
    EXPECT_FALSE(shown.replaceWith(picture.view()));

    // Width 2 leaves every compared pixel equal but changes the size, which still counts as a
    // change.
    picture.width = 2;
    EXPECT_TRUE(shown.replaceWith(picture.view())) << "another size, equal pixels";
    EXPECT_FALSE(shown.replaceWith(picture.view()));
}

} // namespace
