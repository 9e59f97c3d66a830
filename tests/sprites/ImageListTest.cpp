#include "sprites/ImageList.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<TSurface> Picture(int w, int h, uint32_t fill = 0x123456) {
    auto s = std::make_shared<TSurface>(w, h);
    s->Fill(fill);
    return s;
}

TEST(PictureCollection, FindsNamesWithoutCaseAndTheNewestFirst) {
    TPictureCollection list;
    auto& first = list.Add("PlayerR");
    first.Picture = Picture(4, 4);
    EXPECT_EQ(&list.FindPicture("playerr"), &first);
    EXPECT_EQ(&list.FindPicture("PLAYERR"), &first);
    EXPECT_EQ(TPictureCollection::NameHash("PlayerR"), (16 * 7 + 'p' + 'r') % 256);
    EXPECT_EQ(TPictureCollection::NameHash("X"), 16);

    auto& second = list.Add("playerR");
    EXPECT_EQ(&list.FindPicture("PlayerR"), &second);
    auto& other = list.Add("Other");
    list.SetName(other, "PLAYERr");
    EXPECT_EQ(&list.FindPicture("PlayerR"), &other);

    try {
        list.FindPicture("Nothing");
        FAIL();
    } catch (const EPictureNotFound& e) {
        EXPECT_STREQ(e.what(), "Image 'Nothing' not found");
    }
}

TEST(PictureCollection, FramesFollowTheGrid) {
    struct Case {
        int pictureW, pictureH, patternW, patternH, skipW, skipH;
        int before, after; // frame counts before and after preparing
    };
    const Case cases[] = {
        {100, 20, 20, 20, 0, 0, 5, 5}, // five in a row
        {95, 20, 20, 20, 5, 0, 4, 4},  // skips between columns: (95 + 5) div 25
        {90, 20, 20, 20, 5, 0, 3, 3},  // the last frame would be cut
        {64, 48, 0, 0, 0, 0, 0, 1},    // no pattern size: the whole picture
        {60, 40, 20, 20, 0, 0, 6, 6},  // two rows, read row by row
        {10, 10, 20, 20, 0, 0, 0, 0},  // frames larger than the picture
        {99, 20, 20, 20, 0, 0, 4, 4},  // a partial frame at the edge is not counted
        {64, 32, 64, 32, 3, 0, 1, 1},  // one frame the size of the picture, skip or not
        {10, 10, 5, 0, -5, 0, 0, 0},   // no pitch, no frames
    };
    for (const auto& c : cases) {
        TPictureCollectionItem item;
        item.Picture = Picture(c.pictureW, c.pictureH);
        item.PatternWidth = c.patternW;
        item.PatternHeight = c.patternH;
        item.SkipWidth = c.skipW;
        item.SkipHeight = c.skipH;
        if (c.patternW > 0) { // undefined before preparation without a pattern size
            EXPECT_EQ(item.PatternTotal(), c.before) << c.pictureW << "x" << c.pictureH;
        }
        item.Prepare();
        EXPECT_EQ(item.PatternTotal(), c.after) << c.pictureW << "x" << c.pictureH;
    }
    TPictureCollectionItem strip;
    strip.Picture = Picture(100, 20);
    strip.PatternWidth = strip.PatternHeight = 20;
    strip.Prepare();
    EXPECT_EQ(strip.PatternRect(3), Bounds(60, 0, 20, 20));
    TPictureCollectionItem grid;
    grid.Picture = Picture(60, 40);
    grid.PatternWidth = grid.PatternHeight = 20;
    grid.Prepare();
    EXPECT_EQ(grid.PatternRect(4), Bounds(20, 20, 20, 20));
}

TEST(PictureCollection, AnItemWithoutPictureHasNoFramesAndDrawsNothing) {
    TPictureCollectionItem item;
    item.Prepare();
    EXPECT_EQ(item.PatternTotal(), 0);
    TSurface dest(10, 10);
    item.DrawFrame(dest, 0, 0, 0);
    item.DrawFrameRotated(dest, 5, 5, 10, 10, 0, 0.5, 0.5, 10);
    EXPECT_EQ(dest.Pixel(5, 5), 0u);
}

} // namespace
