#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Names are one byte per character and compared without regard to case, Western European
// letters included: pictures, sounds, properties and colour identifiers alike.
inline char LowerLatin1(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

inline std::string LowerLatin1(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return LowerLatin1(c); });
    return text;
}

inline bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](char x, char y) { return LowerLatin1(x) == LowerLatin1(y); });
}
