#include "sprites/ImageList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t Key = 0xFF00FF, Red = 0xFF0000, Blue = 0x0000FF, Grey = 0x808080;

// A picture drawn as text: '.' is the key colour, 'r' red, 'b' blue.
TPictureCollectionItem Item(const std::vector<std::string>& rows, int patternW = 0) {
    auto s =
        std::make_shared<TSurface>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s->Height(); ++y)
        for (int x = 0; x < s->Width(); ++x)
            s->SetPixel(x, y, rows[y][x] == 'r' ? Red : rows[y][x] == 'b' ? Blue : Key);
    TPictureCollectionItem item;
    item.Picture = s;
    item.TransparentColor = Key;
    item.PatternWidth = patternW;
    item.Prepare();
    return item;
}

std::vector<std::string> Picture(const TSurface& s, TRect r) {
    std::vector<std::string> rows;
    for (int y = r.Top; y < r.Bottom; ++y) {
        std::string row;
        for (int x = r.Left; x < r.Right; ++x)
            row += s.Pixel(x, y) == Red ? 'r' : s.Pixel(x, y) == Blue ? 'b' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(FrameDraw, KeyedCopyClipsAtEveryEdgeAndSkipsBadFrames) {
    const auto item = Item({"rr.b", "r..b"}, 2); // two frames of 2 x 2
    TSurface dest(3, 3);
    item.DrawFrame(dest, 2, -1, 1); // frame 1 hangs off the right and the top
    item.DrawFrame(dest, 1, -1, 1);
    item.DrawFrame(dest, -1, 1, 0);
    EXPECT_EQ(Picture(dest, dest.ClientRect()), (std::vector<std::string>{"..b", "r..", "..."}));
    TSurface untouched(3, 3);
    item.DrawFrame(untouched, 0, 0, 2);
    item.DrawFrame(untouched, 0, 0, -1);
    EXPECT_EQ(Picture(untouched, untouched.ClientRect()),
              (std::vector<std::string>{"...", "...", "..."}));
}

TEST(FrameDraw, StretchedAndBlended) {
    const auto item = Item({"rb"});
    TSurface dest(4, 2);
    dest.Fill(Grey);
    item.DrawFrameStretched(dest, {0, 0, 4, 2}, 0);
    EXPECT_EQ(Picture(dest, dest.ClientRect()), (std::vector<std::string>{"rrbb", "rrbb"}));

    dest.Fill(Grey);
    item.DrawFrameBlended(dest, {0, 0, 2, 1}, 0, 0);
    EXPECT_EQ(dest.Pixel(0, 0), Grey); // below 1 draws nothing
    item.DrawFrameBlended(dest, {0, 0, 2, 1}, 0, 255);
    EXPECT_EQ(dest.Pixel(0, 0), Red);
    dest.Fill(0);
    item.DrawFrameBlended(dest, {0, 0, 2, 1}, 0, 51);
    EXPECT_EQ(dest.Pixel(0, 0), 0x330000u);
}

// Where a colour landed: the first pixel of it, row by row.
std::pair<int, int> Find(const TSurface& s, uint32_t colour) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) == colour)
                return {x, y};
    return {-1, -1};
}

TEST(FrameDraw, RotationTurnsClockwiseAboutTheCentre) {
    // An arrow from its blue tail to its red head, pointing right, 10 x 3.
    const auto item = Item({"..........", "bbbbbrrrrr", ".........."});
    struct Case {
        int angle;
        int dx, dy; // direction from tail to head
    };
    const Case cases[] = {{0, 1, 0},    {64, 0, 1},  {-64, 0, -1}, {192, 0, -1},
                          {128, -1, 0}, {256, 1, 0}, {32, 1, 1}};
    for (const auto& c : cases) {
        TSurface dest(21, 21);
        dest.Fill(Key);
        item.DrawFrameRotated(dest, 10, 10, 10, 3, 0, 0.5, 0.5, c.angle);
        const auto tail = Find(dest, Blue), head = Find(dest, Red);
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(head.first - tail.first), c.dx) << "angle " << c.angle;
        EXPECT_EQ(sign(head.second - tail.second), c.dy) << "angle " << c.angle;
    }
    // Level: the picture lands as it is, its centre on the point.
    TSurface dest(21, 21);
    dest.Fill(Key);
    item.DrawFrameRotated(dest, 10, 10, 10, 3, 0, 0.5, 0.5, 0);
    EXPECT_EQ(Picture(dest, {5, 8, 15, 11}),
              (std::vector<std::string>{"..........", "bbbbbrrrrr", ".........."}));
    EXPECT_EQ(dest.Pixel(4, 9), Key);
    EXPECT_EQ(dest.Pixel(15, 9), Key);

    TSurface blank(21, 21);
    blank.Fill(Key);
    item.DrawFrameRotatedBlended(blank, 10, 10, 10, 3, 0, 0.5, 0.5, 64, 0);
    item.DrawFrameRotated(blank, 10, 10, 0, 3, 0, 0.5, 0.5, 64);
    EXPECT_EQ(Find(blank, Red).first, -1);
}

} // namespace
