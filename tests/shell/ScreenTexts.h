#pragma once

#include "platform/headless/HeadlessPlatform.h"

#include <ostream>
#include <string>
#include <vector>

// A text as a screen should write it: what, where, in which face, size, style and colour.
struct TExpectedText {
    std::string Text;
    int X = 0;
    int Y = 0;
    std::string Font;
    int Size = 0;
    bool Bold = false;
    uint32_t Color = 0;
    bool operator==(const TExpectedText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TExpectedText& t) {
    return out << '"' << t.Text << "\" at " << t.X << "," << t.Y << " " << t.Font << " " << t.Size
               << (t.Bold ? " bold" : "") << " #" << std::hex << t.Color << std::dec;
}

// The texts of the picture shown last, in the order they were written.
inline std::vector<TExpectedText> ShownTexts(const platform::HeadlessPlatform& Platform) {
    std::vector<TExpectedText> texts;
    for (const auto& t : Platform.lastTexts())
        texts.push_back({t.text, t.x, t.y, t.font.family, t.font.sizePoints, t.font.bold, t.rgb});
    return texts;
}

inline constexpr uint32_t White = 0xFFFFFF;
inline constexpr uint32_t Red = 0xFF0000;
inline constexpr uint32_t Orange = 0xFF9900;

inline TExpectedText Arial(std::string Text, int X, int Y, int Size, bool Bold, uint32_t Color) {
    return {std::move(Text), X, Y, "Arial", Size, Bold, Color};
}
