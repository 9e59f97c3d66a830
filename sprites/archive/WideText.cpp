/*
 * Converts text between UTF-8 and UTF-16. Utf16ToUtf8 joins surrogate pairs into one code point
 * and writes it with AppendUtf8. Utf8ToUtf16 decodes one code point at a time with NextUtf8 and
 * splits those above U+FFFF into pairs. Both turn whatever they cannot decode into U+FFFD instead
 * of failing.
 */
#include "WideText.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Writes 1 to 4 bytes depending on the code point's range. Its only caller passes values no higher
// than U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
    auto put = [&](uint32_t v) { out.push_back(static_cast<char>(v)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// Decodes one character at `i`, moving past it; malformed input yields U+FFFD and one byte.
char32_t NextUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return Replacement;
    }
    // On a short or broken sequence only the lead byte has been consumed, so the next call starts
    // right after it: the bytes C3 28 give U+FFFD and then '('.
    if (text.size() - i < static_cast<size_t>(extra))
        return Replacement;
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return Replacement;
        c = c << 6 | (b & 0x3F);
    }
    i += extra;
    // Rejects overlong forms, such as a two-byte form of a value below 0x80, values past U+10FFFF,
    // and surrogates. By this point i has already moved past the whole sequence.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Replacement;
    return c;
}

} // namespace

std::string Utf16ToUtf8(std::span<const uint16_t> units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Pair example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::vector<uint16_t> Utf8ToUtf16(std::string_view text) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextUtf8(text, i);
        if (c >= 0x10000) {
            // U+1F600 is 0xF600 above 0x10000, which splits into high bits 0x3D and low bits
            // 0x200, giving D83D DE00.
            out.push_back(static_cast<uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(c));
        }
    }
    return out;
}
