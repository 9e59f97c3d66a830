#pragma once

#include <optional>
#include <string_view>

// Notes are counted in semitones from C-0; "C-4" is 48 and sounds at 261.63 Hz (A-4 = 440 Hz).
// Names are written the tracker way: a letter, '-' or '#', and the octave 0..9.
std::optional<int> ParseNote(std::string_view name);
double NoteFrequency(int note);
