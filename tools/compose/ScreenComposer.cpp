/*
 * Draws a TMenuScreen onto an 800 x 600 surface and checks its texts against their frames.
 * Pictures go first in list order, then the texts, then the outlines, so outlines lie over the
 * texts. TextCell builds the font spec from the same fields ComposeScreen sets on the canvas, so
 * the checked cells match what was drawn.
 */
#include "ScreenComposer.h"

#include "sprites/Canvas.h"

namespace {

platform::FontSpec Spec(const TScreenText& t) {
    return {t.Font, t.Size, t.Bold};
}

bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

std::string Describe(const TRect& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + ".." + std::to_string(r.Right) +
           "," + std::to_string(r.Bottom);
}

} // namespace

TSurface ComposeScreen(const TMenuScreen& screen, const TPictureCollection& pictures,
                       platform::TextRenderer& text) {
    TSurface surface(800, 600);
    for (const TScreenPicture& p : screen.Pictures)
        pictures.FindPicture(p.Name).DrawFrame(surface, p.X, p.Y, p.Frame);
    TCanvas canvas(surface, text);
    for (const TScreenText& t : screen.Texts) {
        // The font is set in full before each text, so nothing carries over from the one before.
        canvas.Font.Name = t.Font;
        canvas.Font.Size = t.Size;
        canvas.Font.Bold = t.Bold;
        canvas.Font.Color = t.Color;
        canvas.TextOut(t.X, t.Y, t.Text);
    }
    for (const TScreenOutline& o : screen.Outlines) {
        canvas.Pen.Color = o.Color;
        canvas.Pen.Width = o.PenWidth;
        canvas.Rectangle(o.Rect.Left, o.Rect.Top, o.Rect.Right, o.Rect.Bottom);
    }
    return surface;
}

TRect TextCell(const TScreenText& t, platform::TextRenderer& text) {
    // The cell starts at the text's point, as wide as the string and as high as the font; at (474,
    // 350) with width 80 and height 17 it is 474,350..554,367.
    return Bounds(t.X, t.Y, text.textWidth(Spec(t), t.Text), text.textHeight(Spec(t)));
}

std::vector<std::string> TextsOutsideFrames(const TMenuScreen& screen,
                                            platform::TextRenderer& text) {
    std::vector<std::string> problems;
    for (const TScreenText& t : screen.Texts) {
        const TRect cell = TextCell(t, text);
        // With both rects right and bottom exclusive, a cell may end exactly on its frame's edge.
        if (!Inside(cell, t.Frame))
            problems.push_back(screen.Name + ": \"" + t.Text + "\" takes " + Describe(cell) +
                               ", outside " + Describe(t.Frame));
    }
    return problems;
}
