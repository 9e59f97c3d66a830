#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// What the sound device plays: interleaved 16-bit stereo frames at the rate it was opened with.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    // Runs on the device's own thread; must fill all `count` frames and never block for long.
    virtual void render(int16_t* frames, size_t count) = 0;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts the device pulling from source at rate frames per second (the device converts
    // to what the hardware wants). False when there is no usable device; nothing is pulled then.
    virtual bool openAudio(int rate, AudioSource& source) = 0;
    // Returns once the source is no longer called.
    virtual void closeAudio() = 0;
};

} // namespace platform
