#pragma once

#include "platform/Audio.h"

#include <cstdint>

namespace platform {

// One SDL playback device fed by a source. SDL runs the source on its own thread and converts
// our format to the hardware's.
class SdlAudioDevice {
  public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() { close(); }
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when the machine has no usable device; the program goes on without sound.
    bool open(int rate, AudioSource& source);
    void close();

  private:
    uint32_t FDevice = 0;
};

} // namespace platform
