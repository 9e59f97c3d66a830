#include "sprites/ImageList.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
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

// The keyed draw as plainly as it can be written: each pixel of the frame that shows and lands
// on the destination is copied without its top byte.
void DrawPixelByPixel(const TPictureCollectionItem& item, TSurface& dest, int X, int Y, int frame) {
    if (!item.Prepared() || frame < 0 || frame >= item.PatternTotal())
        return;
    const TRect r = item.PatternRect(frame);
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            const int64_t dx = int64_t{X} + x, dy = int64_t{Y} + y;
            const uint32_t pixel = item.Picture->Pixel(r.Left + x, r.Top + y);
            const bool key = (pixel & 0xFFFFFF) == (item.TransparentColor & 0xFFFFFF);
            if (dx >= 0 && dy >= 0 && dx < dest.Width() && dy < dest.Height() &&
                !(item.Transparent && key))
                dest.SetPixel(static_cast<int>(dx), static_cast<int>(dy), pixel & 0xFFFFFF);
        }
}

struct Layout {
    int pictureW, pictureH, patternW, patternH, skipW, skipH;
    bool transparent = true;
};

// How a frame's rows are filled.
enum class Shape { Opaque, Empty, Alternating, Runs };

// A picture of random runs and gaps. Its frames are filled in turn, from the given fill on,
// opaque, all key, single pixels between single gaps, and runs of every length up to beyond a
// sprite's width; first all without top bytes, then all with stray top bytes on some pixels.
TPictureCollectionItem RandomItem(const Layout& l, int firstFill, std::mt19937& random) {
    constexpr uint32_t key = 0x7FFF00FF; // only its colour counts
    auto s = std::make_shared<TSurface>(l.pictureW, l.pictureH);
    TPictureCollectionItem item;
    item.Picture = s;
    item.PatternWidth = l.patternW;
    item.PatternHeight = l.patternH;
    item.SkipWidth = l.skipW;
    item.SkipHeight = l.skipH;
    item.Transparent = l.transparent;
    item.TransparentColor = key;
    item.Prepare(); // for the frames' places, filled below
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto pixel = [&](bool opaque, bool stray) {
        const uint32_t c = opaque ? 0x010203u * uint32_t(below(80) + 1) : key & 0xFFFFFF;
        return stray && below(4) == 0 ? c | uint32_t(below(255) + 1) << 24 : c;
    };
    for (int y = 0; y < s->Height(); ++y) // what the skips between frames hold
        for (int x = 0; x < s->Width(); ++x)
            s->SetPixel(x, y, pixel(below(2), true));
    for (int f = 0; f < item.PatternTotal(); ++f) {
        const TRect r = item.PatternRect(f);
        const auto shape = static_cast<Shape>((firstFill + f) % 4);
        const bool stray = (firstFill + f) / 4 % 2;
        for (int y = r.Top; y < r.Bottom; ++y) {
            bool shows = below(2);
            for (int x = r.Left; x < r.Right;) {
                const int length = shape == Shape::Alternating ? 1 : below(below(2) ? 4 : 90) + 1;
                const bool opaque = shape == Shape::Opaque || (shape != Shape::Empty && shows);
                for (int end = std::min(x + length, r.Right); x < end; ++x)
                    s->SetPixel(x, y, pixel(opaque, stray));
                shows = !shows;
            }
        }
    }
    item.Prepare(); // the runs of the pixels as they now are
    return item;
}

TSurface RandomBackground(int w, int h, std::mt19937& random) {
    TSurface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, static_cast<uint32_t>(random()));
    return s;
}

bool SamePixels(const TSurface& a, const TSurface& b) {
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y)))
            return false;
    return true;
}

void ExpectDrawnAsPixelByPixel(const TPictureCollectionItem& item, const TSurface& background,
                               int x, int y, int frame) {
    TSurface drawn = background, expected = background;
    item.DrawFrame(drawn, x, y, frame);
    DrawPixelByPixel(item, expected, x, y, frame);
    EXPECT_TRUE(SamePixels(drawn, expected))
        << "frame " << frame << " at " << x << ", " << y << " on " << background.Width() << " x "
        << background.Height();
}

const Layout Layouts[] = {
    {37, 9, 0, 0, 0, 0},         // the whole picture
    {52, 13, 8, 6, 2, 1},        // skips between columns and rows
    {30, 8, 10, 8, 0, 0},        // frames touching: a run may go on into the next frame
    {19, 4, 5, 4, -1, 0},        // frames overlapping by a column
    {160, 3, 80, 3, 0, 0},       // runs longer than a sprite's width
    {24, 6, 12, 6, 0, 0, false}, // not transparent: every pixel shows
};

TEST(FrameDraw, KeyedDrawMatchesPixelByPixelAtTheEdges) {
    std::mt19937 random(7);
    const auto item = RandomItem(Layouts[1], 0, random); // frames with skips between them
    const TSurface background = RandomBackground(20, 15, random);
    const int w = background.Width(), h = background.Height();
    const int fw = item.PatternRect(0).Width(), fh = item.PatternRect(0).Height();
    struct Case {
        int x, y;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, "top left"},           {w - fw, h - fh, "bottom right"},
        {-fw + 1, 3, "one column"},   {w - 1, 3, "last column"},
        {4, -fh + 1, "one row"},      {4, h - 1, "last row"},
        {-fw, 3, "just off left"},    {w, 3, "just off right"},
        {4, -fh, "just off the top"}, {4, h, "just off the bottom"},
        {-3, -2, "top left corner"},  {w - 5, h - 4, "bottom right corner"},
        {INT_MIN, 0, "far left"},     {INT_MAX, 0, "far right"},
        {0, INT_MIN, "far above"},    {0, INT_MAX, "far below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int frame = -1; frame <= item.PatternTotal(); ++frame)
            ExpectDrawnAsPixelByPixel(item, background, c.x, c.y, frame);
    }
    // Destinations smaller than a frame, down to a single pixel.
    for (const auto& [dw, dh] : {std::pair{1, 1}, {3, 2}, {1, 9}}) {
        const TSurface small = RandomBackground(dw, dh, random);
        for (int x = -fw; x <= dw; ++x)
            for (int y = -fh; y <= dh; ++y)
                for (int frame = 0; frame < item.PatternTotal(); ++frame)
                    ExpectDrawnAsPixelByPixel(item, small, x, y, frame);
    }
}

TEST(FrameDraw, KeyedDrawMatchesPixelByPixelAnywhere) {
    std::mt19937 random(20261212);
    for (const Layout& layout : Layouts)
        for (int picture = 0; picture < 8; ++picture) {
            const auto item = RandomItem(layout, picture, random);
            ASSERT_GT(item.PatternTotal(), 0);
            const int fw = item.PatternRect(0).Width(), fh = item.PatternRect(0).Height();
            const auto between = [&](int lo, int hi) {
                return std::uniform_int_distribution<int>(lo, hi)(random);
            };
            for (int draw = 0; draw < 40; ++draw) {
                const TSurface background =
                    RandomBackground(between(1, 40), between(1, 20), random);
                ExpectDrawnAsPixelByPixel(
                    item, background, between(-fw - 2, background.Width() + 2),
                    between(-fh - 2, background.Height() + 2), between(-1, item.PatternTotal()));
            }
        }
}

TEST(FrameDraw, DrawsThePictureAsLastPrepared) {
    const auto item = Item({"r.b"});
    struct Case {
        const char* what;
        void (*change)(TPictureCollectionItem&);
    };
    const Case cases[] = {
        {"unchanged", [](TPictureCollectionItem&) {}},
        {"replaced",
         [](TPictureCollectionItem& i) { i.Picture = std::make_shared<TSurface>(1, 1); }},
        {"removed", [](TPictureCollectionItem& i) { i.Picture.reset(); }},
        {"keyed anew", [](TPictureCollectionItem& i) { i.TransparentColor = Red; }},
        {"made opaque", [](TPictureCollectionItem& i) { i.Transparent = false; }},
    };
    for (const auto& c : cases) {
        auto changed = item;
        c.change(changed);
        TSurface dest(3, 1);
        changed.DrawFrame(dest, 0, 0, 0);
        EXPECT_EQ(Picture(dest, dest.ClientRect()), std::vector<std::string>{"r.b"}) << c.what;
    }
    TPictureCollectionItem unprepared;
    unprepared.Picture = Item({"rr"}).Picture;
    TSurface dest(2, 1);
    unprepared.DrawFrame(dest, 0, 0, 0);
    EXPECT_EQ(Picture(dest, dest.ClientRect()), std::vector<std::string>{".."});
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

    // At the frame's own size, clipped or not, the stretched draw is the scaled one to the pixel.
    const auto keyed = Item({"r.b", ".rb"});
    for (const TRect& at : {TRect{1, 0, 4, 2}, TRect{-1, 1, 2, 3}, TRect{3, -1, 6, 1}}) {
        TSurface stretched(4, 2), scaled(4, 2);
        stretched.Fill(Grey);
        scaled.Fill(Grey);
        keyed.DrawFrameStretched(stretched, at, 0);
        keyed.DrawFrameBlended(scaled, at, 0, 255);
        EXPECT_EQ(Picture(stretched, stretched.ClientRect()), Picture(scaled, scaled.ClientRect()));
    }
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
