#include "AnsiText.h"

#include <array>
#include <cstdint>

namespace {

// 0x80 .. 0x9F; 0 marks the five bytes the code page leaves without a character.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// What a byte shows as: control codes and bytes without a character show as "?".
char16_t Character(uint8_t b) {
    if (b < 0x20 || b == 0x7F)
        return u'?';
    if (b >= 0x80 && b < 0xA0)
        return High[b - 0x80] ? High[b - 0x80] : u'?';
    return b;
}

void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string AnsiToUtf8(std::string_view Ansi) {
    std::string out;
    out.reserve(Ansi.size());
    for (const char byte : Ansi) {
        AppendUtf8(out, Character(static_cast<uint8_t>(byte)));
    }
    return out;
}
