#pragma once

#include "SoundMixer.h"
#include "sprites/archive/Wave.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

class EWaveCollectionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One named sound effect. While the device is there it has a main buffer and one-shot copies
// of it; without a device playing and stopping do nothing.
class TWaveCollectionItem {
  public:
    explicit TWaveCollectionItem(std::string Name) : FName(std::move(Name)) {}
    ~TWaveCollectionItem() { Finalize(); }
    TWaveCollectionItem(const TWaveCollectionItem&) = delete;
    TWaveCollectionItem& operator=(const TWaveCollectionItem&) = delete;

    const std::string& Name() const { return FName; }

    bool Looped = false;         // plays the main buffer round and round instead of copies
    int32_t MaxPlayingCount = 0; // most copies sounding at once; 0 or less: no limit
    TWave Wave;

    // Given to every copy; in the mixer's units (hundredths of a decibel, frames per second).
    int Frequency() const { return FFrequency; }
    int Pan() const { return FPan; }
    int Volume() const { return FVolume; }
    void SetFrequency(int Value);
    void SetPan(int Value);
    void SetVolume(int Value);

    bool Initialized() const { return FMixer != nullptr; }
    // Makes the main buffer from Wave; an ESoundBufferError when that cannot be done.
    void Initialize(TSoundMixer& Mixer);
    void Finalize();

    // Once, from the start, without waiting.
    void Play();
    void Stop();
    // How many one-shot copies the item has made so far.
    int CopyCount() const { return static_cast<int>(FCopies.size()); }

  private:
    TSoundMixer::TVoice ChooseCopy();

    std::string FName;
    int FFrequency = 0;
    int FPan = 0;
    int FVolume = 0;
    TSoundMixer* FMixer = nullptr;
    TSoundMixer::TVoice FMain = -1;
    std::vector<TSoundMixer::TVoice> FCopies; // oldest first
};

// The effects of one list, found by name without regard to letter case.
class TWaveCollection {
  public:
    TWaveCollectionItem& Add(const std::string& Name);
    // Among items of the same name, the one added last. EWaveCollectionError
    // "Wave '%s' not found" when there is none.
    TWaveCollectionItem& Find(const std::string& Name) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    TWaveCollectionItem& Items(int Index) const { return *FItems.at(Index); }
    void Clear();

    void Initialize(TSoundMixer& Mixer);
    void Finalize();

  private:
    std::vector<std::unique_ptr<TWaveCollectionItem>> FItems;
    std::unordered_map<std::string, TWaveCollectionItem*> FByName; // by lower-case name
};
