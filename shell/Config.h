#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Names are at most this long everywhere: typed, stored and shown.
constexpr size_t MaxNameLength = 12;
constexpr size_t HiScoreCount = 10;

// A length byte and N characters. Bytes past the length are kept as they are, because the
// settings file is written back byte for byte.
template <size_t N> struct TShortString {
    uint8_t Length = 0;
    std::array<uint8_t, N> Chars{};

    // A damaged length never reaches past the field.
    size_t UsedLength() const { return std::min<size_t>(Length, N); }
    std::string Str() const { return {Chars.begin(), Chars.begin() + UsedLength()}; }
    void Assign(std::string_view text) {
        const size_t length = std::min(text.size(), N);
        std::copy_n(text.begin(), length, Chars.begin());
        Length = static_cast<uint8_t>(length);
    }
};

using TName = TShortString<MaxNameLength>;

struct THiScoreEntry {
    TName Name;
    std::array<uint8_t, 3> Gap{};
    int32_t Score = 0; // masked
};

// The settings, the player's name and the score table, as one record of Config.cfg.
// The options are bytes, not bools: any byte but 0 is "on", and a file may hold any byte.
struct TConfig {
    uint8_t Music = 0, Sound = 0, Windowed = 0, SendResult = 0;
    TName PlayerName;
    std::array<uint8_t, 3> Gap{};
    std::array<THiScoreEntry, HiScoreCount> HiScores{}; // HiScores[0] is table entry 1
};
