#pragma once

#include "sprites/Surface.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Archives store a colour as blue * 65536 + green * 256 + red. Plain colours become our
// 0x00RRGGBB; values with a non-zero top byte (clNone, clDefault, system colours) have no
// red-green-blue meaning and pass through unchanged, so they stay distinguishable.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr bool IsSpecialColor(TColor color) {
    return (color & 0xFF000000) != 0;
}

TColor ColorFromStored(int32_t stored);
int32_t ColorToStored(TColor color);

// The colour identifiers ("clRed", "clNone", "clBtnFace", ...), compared without regard to case.
std::optional<TColor> ColorFromIdent(std::string_view ident);
std::optional<std::string_view> IdentOfColor(TColor color);
