/*
 * Tests the TrueType text renderer through the platform::TextRenderer interface: measuring,
 * drawing into a pixel view, blending, clipping, UTF-8 input and what happens when fonts cannot be
 * found. Pictures carry a guard margin past each row's width, so any write beyond the width but
 * within the pitch shows up as a changed guard. Drawing is checked by scanning the pixels
 * afterwards against the box given by textWidth and textHeight, so draw and the measuring calls
 * must agree.
 */
#include "platform/text/TtfTextRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FontSpec;
using platform::PixelView;

// A picture with a margin of guard pixels to the right of each row, as a pitch wider than
// the width makes.
struct Picture {
    static constexpr uint32_t Guard = 0xABCDEF;
    static constexpr int Margin = 8;

    // Pitch is width + Margin, so the buffer holds (width + 8) * height pixels, e.g. 208 * 50 for
    // 200 by 50; everything starts at 0, which countLit treats as unlit.
    Picture(int width, int height)
        : pixels(static_cast<size_t>((width + Margin) * height), 0), view{pixels.data(), width,
                                                                          height, width + Margin} {
        for (int y = 0; y < height; ++y)
            for (int x = width; x < width + Margin; ++x)
                at(x, y) = Guard;
    }

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * view.pitch + x)]; }

    int countLit() {
        int lit = 0;
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x)
                lit += at(x, y) != 0;
        return lit;
    }

    bool guardsIntact() {
        for (int y = 0; y < view.height; ++y)
            for (int x = view.width; x < view.pitch; ++x)
                if (at(x, y) != Guard)
                    return false;
        return true;
    }

    std::vector<uint32_t> pixels;
    PixelView view;
};

class TtfTextRendererTest : public ::testing::Test {
  protected:
    std::unique_ptr<platform::TextRenderer> text = platform::createTtfTextRenderer();
    const FontSpec arial12{"Arial", 12, false};
};

TEST_F(TtfTextRendererTest, MeasuresAt96Dpi) {
    // 12 points at 96 dpi is 16 pixels, so the line height must be at least that, with a little
    // room for line spacing.
    EXPECT_GE(text->textHeight(arial12), 16);
    EXPECT_LE(text->textHeight(arial12), 19);
    const int width = text->textWidth(arial12, "Hello");
    EXPECT_GT(width, 20);
    // The bold face must measure wider than the regular one for the same text.
    EXPECT_GT(text->textWidth({"Arial", 12, true}, "Hello"), width);
    EXPECT_EQ(text->textWidth(arial12, ""), 0);
}

TEST_F(TtfTextRendererTest, DrawsOnlyInsideTheTextBox) {
    Picture picture(200, 50);
    const int x = 20;
    const int y = 10;
    text->draw(picture.view, arial12, 0xFFFFFF, x, y, "Hello");
    const int w = text->textWidth(arial12, "Hello");
    const int h = text->textHeight(arial12);

    bool someWhite = false;
    for (int py = 0; py < picture.view.height; ++py)
        for (int px = 0; px < picture.view.width; ++px) {
            const uint32_t p = picture.at(px, py);
            if (p == 0)
                continue;
            // Any non-zero pixel must fall within the measured box that starts at (x, y).
            EXPECT_TRUE(px >= x && px < x + w && py >= y && py < y + h) << px << "," << py;
            someWhite |= p == 0xFFFFFF;
        }
    EXPECT_TRUE(someWhite);
}

TEST_F(TtfTextRendererTest, BlendsTheColourOverWhatIsThere) {
    Picture picture(100, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            picture.at(x, y) = 0x0000FF;
    text->draw(picture.view, {"Arial", 14, true}, 0xFF0000, 2, 2, "Hi");
    bool pureRed = false;
    bool mixed = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) {
            const uint32_t p = picture.at(x, y);
            // Red text over blue never makes green, so any green would mean the channels leak into
            // each other.
            EXPECT_EQ(p & 0x00FF00, 0u);
            pureRed |= p == 0xFF0000;
            mixed |= p != 0xFF0000 && p != 0x0000FF;
        }
    EXPECT_TRUE(pureRed);
    EXPECT_TRUE(mixed); // anti-aliased edges
}

TEST_F(TtfTextRendererTest, ClipsAtEveryEdge) {
    struct Placement {
        int x, y;
    };
    for (const Placement at : {Placement{-15, -8}, Placement{35, 4}, Placement{-5, 10},
                               Placement{-500, -500}, Placement{500, 500}}) {
        Picture picture(40, 16);
        text->draw(picture.view, arial12, 0xFFFFFF, at.x, at.y, "Wide text");
        EXPECT_TRUE(picture.guardsIntact()) << at.x << "," << at.y;
        // The -200 bound gives the text about 200 pixels of width: at -500 it ends left of the
        // picture, while at -15 and -5 it reaches in.
        const bool overlaps = at.x > -200 && at.x < 40 && at.y > -16 && at.y < 16;
        EXPECT_EQ(picture.countLit() > 0, overlaps) << at.x << "," << at.y;
    }
}

TEST_F(TtfTextRendererTest, TextIsUtf8AndEmptyTextDrawsNothing) {
    Picture picture(60, 30);
    text->draw(picture.view, arial12, 0xFFFFFF, 0, 0, "");
    EXPECT_EQ(picture.countLit(), 0);
    text->draw(picture.view, arial12, 0xFFFFFF, 0, 0, "\xC3\xA9");
    EXPECT_GT(picture.countLit(), 0);
    // The two-byte UTF-8 sequence must measure as one glyph as wide as 'e', not as two characters.
    EXPECT_EQ(text->textWidth(arial12, "\xC3\xA9"), text->textWidth(arial12, "e"));
    // A stray byte that is not UTF-8 is drawn as something or nothing, never past the picture.
    text->draw(picture.view, arial12, 0xFFFFFF, 0, 0, "\xE9");
    EXPECT_TRUE(picture.guardsIntact());
}

// On a machine without the family the trouble is told once; the game's texts are then left out
// instead of stopping every frame.
TEST(TtfTextRenderer, AMissingFamilyIsReportedOnceAndItsTextsLeftOut) {
    const auto text = platform::createTtfTextRenderer(platform::FontResolver::withoutFonts());
    const FontSpec arial{"Arial", 12, false};
    Picture picture(60, 30);
    // Only the first use of the missing family throws; the calls below, with other sizes and
    // weights of the same family, must be silent, measure 0 and draw nothing.
    EXPECT_THROW(text->draw(picture.view, arial, 0xFFFFFF, 0, 0, "Hi"), platform::FontError);
    for (const FontSpec& spec : {arial, FontSpec{"Arial", 20, true}}) {
        EXPECT_NO_THROW(text->draw(picture.view, spec, 0xFFFFFF, 0, 0, "Hi"));
        EXPECT_EQ(text->textWidth(spec, "Hi"), 0);
        EXPECT_EQ(text->textHeight(spec), 0);
    }
    EXPECT_EQ(picture.countLit(), 0);
}

} // namespace
