/*
 * Shows every picture of a collection on one sheet for review. LayOut first fixes each tile's
 * place and the sheet's total height, so the surface can be sized before drawing. Each tile then
 * gets a label with the picture's name and size, and its frames side by side over a chequer that
 * shows through transparent pixels.
 */
#include "ContactSheet.h"

#include "sprites/Canvas.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int SheetWidth = 1640;
constexpr int Gap = 16;
constexpr int FrameGap = 4;
constexpr int LabelHeight = 20;
constexpr TColor Ground = RGB(48, 48, 48);

struct TTile {
    const TPictureCollectionItem* Item;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

int TileWidth(const TPictureCollectionItem& item) {
    // At least one frame counts, so a picture without patterns still takes its width; 3 frames of
    // 40 give 3*40 + 2*4 = 128.
    const int frames = std::max(item.PatternTotal(), 1);
    return frames * item.Width() + (frames - 1) * FrameGap;
}

// Alternates two greys in 8 x 8 squares.
void Chequer(TSurface& s, const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            s.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? RGB(96, 96, 96) : RGB(128, 128, 128));
}

// Rows of tiles, left to right, each row as high as its highest tile.
std::vector<TTile> LayOut(const TPictureCollection& pictures, int& height) {
    std::vector<TTile> tiles;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (int i = 0; i < pictures.Count(); ++i) {
        const TPictureCollectionItem& item = pictures.Items(i);
        // No tile is narrower than 120.
        const int w = std::max(TileWidth(item), 120);
        const int h = LabelHeight + item.Height();
        // A tile wraps to a new row when it would pass the right margin, except as a row's first
        // tile, so an over-wide tile gets a row of its own.
        if (x > Gap && x + w > SheetWidth - Gap) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        tiles.push_back({&item, x, y, w, h});
        x += w + Gap;
        rowHeight = std::max(rowHeight, h);
    }
    // The last row's bottom plus a gap; with no pictures this is 2 * Gap = 32.
    height = y + rowHeight + Gap;
    return tiles;
}

} // namespace

TSurface ContactSheet(const TPictureCollection& pictures, platform::TextRenderer& text) {
    int height = 0;
    const std::vector<TTile> tiles = LayOut(pictures, height);
    TSurface sheet(SheetWidth, height);
    sheet.Fill(Ground);
    TCanvas canvas(sheet, text);
    canvas.Font.Name = "Liberation Sans";
    canvas.Font.Size = 10;
    canvas.Font.Color = RGB(255, 255, 255);
    for (const TTile& tile : tiles) {
        const TPictureCollectionItem& item = *tile.Item;
        const int frames = item.PatternTotal();
        canvas.TextOut(tile.X, tile.Y,
                       item.Name() + "  " + std::to_string(item.Width()) + "x" +
                           std::to_string(item.Height()) +
                           (frames > 1 ? "  " + std::to_string(frames) + " frames" : ""));
        for (int f = 0; f < frames; ++f) {
            const int x = tile.X + f * (item.Width() + FrameGap);
            const int y = tile.Y + LabelHeight;
            // The chequer goes down first so the frame's transparent pixels show it rather than
            // the dark ground.
            Chequer(sheet, Bounds(x, y, item.Width(), item.Height()));
            item.DrawFrame(sheet, x, y, f);
        }
    }
    return sheet;
}
