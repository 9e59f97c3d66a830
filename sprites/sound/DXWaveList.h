#pragma once

#include "DXSound.h"
#include "WaveCollection.h"

#include <string>

// A list of named sound effects bound to the window's sound output: filled from a sound
// archive, its buffers made whenever there is a device to play them on.
class TDXWaveList : private TDXSoundListener {
  public:
    TDXWaveList() = default;
    ~TDXWaveList() override;
    TDXWaveList(const TDXWaveList&) = delete;
    TDXWaveList& operator=(const TDXWaveList&) = delete;

    TWaveCollection Items;

    void SetDXSound(TDXSound* Value);
    // Replaces every item with those of the archive; a file error leaves the list as it was.
    void LoadFromFile(const std::string& FileName);

  private:
    void DXSoundInitialized(TSoundMixer& Mixer) override { Items.Initialize(Mixer); }
    void DXSoundFinalized() override { Items.Finalize(); }
    void DXSoundDestroyed() override { SetDXSound(nullptr); }

    TDXSound* FDXSound = nullptr;
};
