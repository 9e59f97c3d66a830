#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// Equal but for ASCII letter case, as property names and colour identifiers are compared.
inline bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
