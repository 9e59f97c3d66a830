#pragma once

#include "SoundMixer.h"
#include "platform/Audio.h"
#include "platform/Music.h"

#include <vector>

class TDXSound;

// Told when the sound device comes and goes, so sound buffers exist only while it is there.
class TDXSoundListener {
  public:
    virtual ~TDXSoundListener() = default;
    virtual void DXSoundInitialized(TSoundMixer& Mixer) = 0;
    virtual void DXSoundFinalized() = 0;
    virtual void DXSoundDestroyed() = 0;
};

// The sound output of the window: the device fed by our mixer, which also carries the music.
class TDXSound {
  public:
    static constexpr int Rate = 44100;

    TDXSound(platform::AudioDevice& Device, platform::Music& Music)
        : FDevice(Device), FMixer(Rate, Music) {}
    ~TDXSound();
    TDXSound(const TDXSound&) = delete;
    TDXSound& operator=(const TDXSound&) = delete;

    // Without a usable device the sound simply stays off: no error, Initialized() is false.
    void Initialize();
    void Finalize();
    bool Initialized() const { return FInitialized; }
    TSoundMixer& Mixer() { return FMixer; }

    void RegisterListener(TDXSoundListener* Listener);
    void UnregisterListener(TDXSoundListener* Listener);

  private:
    platform::AudioDevice& FDevice;
    TSoundMixer FMixer;
    bool FInitialized = false;
    std::vector<TDXSoundListener*> FListeners;
};
