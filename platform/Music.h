#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The tracker-module player. Songs load without a sound device; without one they "play"
// silently. One song plays at a time and starts again when it reaches its end.
class Music {
  public:
    virtual ~Music() = default;
    // A handle of the loaded song, 0 when the file cannot be loaded. Loading the same unchanged
    // file again gives the same handle.
    virtual int SongLoadFromFile(const std::string& path) = 0;
    // Plays that song from its start, in place of any other.
    virtual void SongPlay(int handle) = 0;
    // Stops that song if it is the one playing.
    virtual void SongStop(int handle) = 0;
    // Interleaved 16-bit stereo frames of the playing song at rate frames per second, silence
    // when none plays. Called by the sound mixer on the device's thread.
    virtual void renderMusic(int16_t* frames, size_t count, int rate) = 0;
};

} // namespace platform
