/*
 * Converts between stored colour values and the game's 0x00RRGGBB, and between colour identifiers
 * and values, using one table. Plain colours have their red and blue bytes exchanged in both
 * directions, while values with any top-byte bit set pass through unchanged. The table is searched
 * linearly in order, by name without regard to case or by exact value, and the first match wins.
 */
#include "ArchiveColors.h"

#include "sprites/SameText.h"

#include <array>

namespace {

// One table entry: an identifier and the value it denotes.
struct TNamedColor {
    std::string_view Ident;
    TColor Color;
};

// System colours put 0xFF in the top byte, which marks them special so the stored conversions
// leave them alone.
constexpr TColor SystemColor(uint8_t index) {
    return 0xFF000000u | index;
}

// IdentOfColor returns the first entry carrying a value, so order decides if two names share a
// colour; system colour index 25 has no entry.
constexpr std::array NamedColors = {
    TNamedColor{"clBlack", RGB(0, 0, 0)},
    TNamedColor{"clMaroon", RGB(128, 0, 0)},
    TNamedColor{"clGreen", RGB(0, 128, 0)},
    TNamedColor{"clOlive", RGB(128, 128, 0)},
    TNamedColor{"clNavy", RGB(0, 0, 128)},
    TNamedColor{"clPurple", RGB(128, 0, 128)},
    TNamedColor{"clTeal", RGB(0, 128, 128)},
    TNamedColor{"clGray", RGB(128, 128, 128)},
    TNamedColor{"clSilver", RGB(192, 192, 192)},
    TNamedColor{"clRed", RGB(255, 0, 0)},
    TNamedColor{"clLime", RGB(0, 255, 0)},
    TNamedColor{"clYellow", RGB(255, 255, 0)},
    TNamedColor{"clBlue", RGB(0, 0, 255)},
    TNamedColor{"clFuchsia", RGB(255, 0, 255)},
    TNamedColor{"clAqua", RGB(0, 255, 255)},
    TNamedColor{"clWhite", RGB(255, 255, 255)},
    TNamedColor{"clMoneyGreen", RGB(192, 220, 192)},
    TNamedColor{"clSkyBlue", RGB(166, 202, 240)},
    TNamedColor{"clCream", RGB(255, 251, 240)},
    TNamedColor{"clMedGray", RGB(160, 160, 164)},
    TNamedColor{"clNone", clNone},
    TNamedColor{"clDefault", clDefault},
    // The desktop's element colours, by their index in the system colour table.
    TNamedColor{"clScrollBar", SystemColor(0)},
    TNamedColor{"clBackground", SystemColor(1)},
    TNamedColor{"clActiveCaption", SystemColor(2)},
    TNamedColor{"clInactiveCaption", SystemColor(3)},
    TNamedColor{"clMenu", SystemColor(4)},
    TNamedColor{"clWindow", SystemColor(5)},
    TNamedColor{"clWindowFrame", SystemColor(6)},
    TNamedColor{"clMenuText", SystemColor(7)},
    TNamedColor{"clWindowText", SystemColor(8)},
    TNamedColor{"clCaptionText", SystemColor(9)},
    TNamedColor{"clActiveBorder", SystemColor(10)},
    TNamedColor{"clInactiveBorder", SystemColor(11)},
    TNamedColor{"clAppWorkSpace", SystemColor(12)},
    TNamedColor{"clHighlight", SystemColor(13)},
    TNamedColor{"clHighlightText", SystemColor(14)},
    TNamedColor{"clBtnFace", SystemColor(15)},
    TNamedColor{"clBtnShadow", SystemColor(16)},
    TNamedColor{"clGrayText", SystemColor(17)},
    TNamedColor{"clBtnText", SystemColor(18)},
    TNamedColor{"clInactiveCaptionText", SystemColor(19)},
    TNamedColor{"clBtnHighlight", SystemColor(20)},
    TNamedColor{"cl3DDkShadow", SystemColor(21)},
    TNamedColor{"cl3DLight", SystemColor(22)},
    TNamedColor{"clInfoText", SystemColor(23)},
    TNamedColor{"clInfoBk", SystemColor(24)},
    TNamedColor{"clHotLight", SystemColor(26)},
    TNamedColor{"clGradientActiveCaption", SystemColor(27)},
    TNamedColor{"clGradientInactiveCaption", SystemColor(28)},
    TNamedColor{"clMenuHighlight", SystemColor(29)},
    TNamedColor{"clMenuBar", SystemColor(30)},
};

// Swapping the outer bytes turns blue-green-red into red-green-blue and back.
constexpr uint32_t SwapRedBlue(uint32_t c) {
    // Green stays in place, the low byte moves up, the third byte moves down and the top byte is
    // dropped: 0x0000FF becomes 0xFF0000, and applying it twice restores any value whose top byte
    // is 0.
    return (c & 0x00FF00) | (c & 0xFF) << 16 | (c >> 16 & 0xFF);
}

} // namespace

TColor ColorFromStored(int32_t stored) {
    // The cast keeps the bit pattern, so a negative stored value has its top bit set and passes
    // through as special.
    const auto value = static_cast<uint32_t>(stored);
    return IsSpecialColor(value) ? value : SwapRedBlue(value);
}

int32_t ColorToStored(TColor color) {
    // Inverse of ColorFromStored for every value: special values are kept as they are and plain
    // ones swap back.
    return static_cast<int32_t>(IsSpecialColor(color) ? color : SwapRedBlue(color));
}

std::optional<TColor> ColorFromIdent(std::string_view ident) {
    // Names match without regard to case, Western European letters included, so "CLRED" finds
    // clRed.
    for (const TNamedColor& c : NamedColors)
        if (SameText(c.Ident, ident))
            return c.Color;
    return std::nullopt;
}

std::optional<std::string_view> IdentOfColor(TColor color) {
    // Values must match exactly, so clNone and clDefault find their names and a plain colour
    // missing from the table gives nothing.
    for (const TNamedColor& c : NamedColors)
        if (c.Color == color)
            return c.Ident;
    return std::nullopt;
}
