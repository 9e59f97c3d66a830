#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// A sound ready for the mixer: interleaved 16-bit stereo frames at the mixer's rate.
struct TPcm {
    std::vector<int16_t> Samples;
    uint32_t SourceRate = 0; // the rate it was recorded at; playback frequencies are relative to it

    size_t Frames() const { return Samples.size() / 2; }
};

// A sound buffer that cannot be made: a wave the mixer cannot play, or no voice left.
class ESoundBufferError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
