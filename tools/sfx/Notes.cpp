/*
 * Converts tracker note names to semitone counts from C-0, and semitone counts to equal-tempered
 * frequencies around A-4 (note 57) at 440 Hz.
 */
#include "Notes.h"

#include <cmath>

std::optional<int> ParseNote(std::string_view name) {
    // A letter's index is its semitone in the octave and the gaps are the sharps, so F#3 gives 3 *
    // 12 + 5 + 1 = 42.
    static constexpr std::string_view Letters = "C D EF G A B";
    if (name.size() != 3 || (name[1] != '-' && name[1] != '#') || name[2] < '0' || name[2] > '9') {
        return std::nullopt;
    }
    const size_t step = Letters.find(name[0]);
    if (name[0] == ' ' || step == std::string_view::npos) {
        return std::nullopt;
    }
    const int sharp = name[1] == '#' ? 1 : 0;
    if (sharp != 0 && Letters[step + 1] != ' ') {
        return std::nullopt; // E# and B# are not written
    }
    return (name[2] - '0') * 12 + static_cast<int>(step) + sharp;
}

double NoteFrequency(int note) {
    constexpr int A4 = 4 * 12 + 9;
    return 440.0 * std::exp2((note - A4) / 12.0);
}
