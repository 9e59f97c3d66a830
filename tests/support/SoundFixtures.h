#pragma once

#include "sprites/archive/Wave.h"

#include <cstdint>
#include <string>
#include <vector>

// A PCM wave holding these sample values (interleaved when stereo), stored as 8-bit unsigned or
// 16-bit signed.
TWave PcmWave(int Channels, int Bits, uint32_t Rate, const std::vector<int>& Samples);

// A one-pattern XM song of Rows rows at speed 6 and 125 BPM (0.12 s a row): a square wave
// sounds from row 0 until a key-off on row Rows / 2, then silence until the song repeats.
std::vector<uint8_t> TinyXm(int Rows = 8, int Note = 49);

// A folder standing in for the game's own, made once per test program and removed at its end:
// the picture archives the build makes, Sound/GSnd.dxg with a short tone for every effect the
// game plays, and tiny songs as Sound/1.xm and Sound/2.xm. Games start from copies of it.
const std::string& TestGameFolder();
