#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A 16-bit PCM RIFF WAVE image; the samples of several channels are interleaved.
std::vector<uint8_t> EncodeWav16(std::span<const int16_t> samples, int rate, int channels);
