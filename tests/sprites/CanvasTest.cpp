/*
 * Checks drawing through a TCanvas onto a TSurface, with text rendered by a headless platform's
 * text service. Results are judged by InkBox, which boxes every pixel that is not 0, so a surface
 * that is new or filled with 0 counts as blank.
 */
#include "sprites/Canvas.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

// The box holding every pixel that is not the background.
TRect InkBox(const TSurface& s) {
    // The box starts inverted (Left at the width, Right at 0), so the first inked pixel sets all
    // four sides. If nothing is inked, it comes back inverted.
    TRect box{s.Width(), s.Height(), 0, 0};
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Pixel(x, y) != 0) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                // Right and Bottom are exclusive, one past the last inked pixel.
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

TEST(Canvas, TextStandsInItsCellAtThePosition) {
    platform::HeadlessPlatform machine;
    TSurface surface(300, 100);
    TCanvas canvas(surface, machine.text());
    canvas.Font.Name = "Arial";
    canvas.Font.Size = 12;
    canvas.Font.Color = RGB(255, 255, 255);
    canvas.TextOut(40, 30, "Level 12");
    const TRect ink = InkBox(surface);
    // The ink may start up to three pixels right of x = 40, and its right edge must lie within 3
    // pixels of 40 plus TextWidth.
    EXPECT_GE(ink.Left, 40);
    EXPECT_LT(ink.Left, 44);
    EXPECT_GE(ink.Top, 30);
    EXPECT_LT(ink.Bottom, 30 + 20); // a 12-point font is a 16-pixel em
    EXPECT_GT(ink.Height(), 9);
    EXPECT_NEAR(ink.Right, 40 + canvas.TextWidth("Level 12"), 3);
}

TEST(Canvas, RectangleOutlineFollowsThePenWidth) {
    platform::HeadlessPlatform machine;
    TSurface surface(40, 40);
    TCanvas canvas(surface, machine.text());
    canvas.Pen.Color = RGB(255, 153, 0);
    canvas.Pen.Width = 1;
    canvas.Rectangle(10, 10, 20, 20);
    // With a 1-pixel pen the outline covers exactly 10..20 with exclusive right and bottom, so the
    // right side is column 19.
    EXPECT_EQ(InkBox(surface), (TRect{10, 10, 20, 20}));
    EXPECT_EQ(surface.Pixel(15, 15), 0u); // a clear brush leaves the inside alone
    EXPECT_EQ(surface.Pixel(19, 15), RGB(255, 153, 0));

    // Clear back to the background so that InkBox sees only the second rectangle.
    surface.Fill(0);
    canvas.Pen.Width = 3;
    canvas.Rectangle(10, 10, 20, 20);
    // A 3-pixel pen spreads one pixel each way from the 1-pixel outline: the left side covers
    // columns 9 to 11, and column 12 is inside.
    EXPECT_EQ(InkBox(surface), (TRect{9, 9, 21, 21}));
    EXPECT_EQ(surface.Pixel(11, 15), RGB(255, 153, 0));
    EXPECT_EQ(surface.Pixel(12, 15), 0u);
}

} // namespace
