/*
 * Draws text and rectangle outlines onto a surface using the canvas's font, brush and pen: text
 * goes through the platform's text renderer and fills through the surface.
 */
#include "Canvas.h"

void TCanvas::TextOut(int X, int Y, std::string_view Text) {
    // A solid brush first fills the text's bounding box, measured with the same font spec.
    if (Brush.Style == TBrushStyle::bsSolid) {
        const auto spec = Spec();
        FSurface.FillRect(Bounds(X, Y, FText.textWidth(spec, Text), FText.textHeight(spec)),
                          Brush.Color);
    }
    FText.draw(FSurface.View(), Spec(), Font.Color, X, Y, Text);
}

int TCanvas::TextWidth(std::string_view Text) {
    return FText.textWidth(Spec(), Text);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    // Pen widths below 1 are drawn as 1.
    const int w = Pen.Width < 1 ? 1 : Pen.Width;
    // A wide pen is centred on the outline, whose right and bottom lie one pixel inside.
    const int before = w / 2;
    // With width 3 and X1 = 10, X2 = 20: before = 1, o.Left = 9 and o.Right = 21, so the left band
    // covers columns 9..11 and the right band 18..20, both centred on the edges 10 and 19.
    const TRect o{X1 - before, Y1 - before, X2 - 1 - before + w, Y2 - 1 - before + w};
    if (Brush.Style == TBrushStyle::bsSolid)
        FSurface.FillRect({X1, Y1, X2, Y2}, Brush.Color);
    // Four bands of width w, top, bottom, left and right, each painted in the pen colour; the
    // corners get painted twice.
    FSurface.FillRect({o.Left, o.Top, o.Right, o.Top + w}, Pen.Color);
    FSurface.FillRect({o.Left, o.Bottom - w, o.Right, o.Bottom}, Pen.Color);
    FSurface.FillRect({o.Left, o.Top, o.Left + w, o.Bottom}, Pen.Color);
    FSurface.FillRect({o.Right - w, o.Top, o.Right, o.Bottom}, Pen.Color);
}
