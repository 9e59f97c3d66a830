#pragma once

#include "Surface.h"
#include "platform/Platform.h"

#include <string>
#include <string_view>

enum class TBrushStyle { bsSolid, bsClear };

// Text and outlines drawn straight onto a surface, the way the screens write their overlays.
class TCanvas {
  public:
    TCanvas(TSurface& surface, platform::TextRenderer& text) : FSurface(surface), FText(text) {}

    struct TFont {
        std::string Name = "Arial";
        int Size = 10; // points at 96 dpi
        TColor Color = 0;
        bool Bold = false;
    };
    TFont Font;
    struct {
        TBrushStyle Style = TBrushStyle::bsClear;
        TColor Color = 0xFFFFFF;
    } Brush;
    struct {
        TColor Color = 0;
        int Width = 1;
    } Pen;

    void TextOut(int X, int Y, std::string_view Text);
    int TextWidth(std::string_view Text);
    // An outline of the rectangle (X1, Y1)-(X2, Y2), right and bottom exclusive; a solid brush
    // fills the inside.
    void Rectangle(int X1, int Y1, int X2, int Y2);

  private:
    platform::FontSpec Spec() const { return {Font.Name, Font.Size, Font.Bold}; }

    TSurface& FSurface;
    platform::TextRenderer& FText;
};
