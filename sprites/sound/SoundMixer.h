#pragma once

#include "Pcm.h"
#include "platform/Audio.h"
#include "platform/Music.h"

#include <array>
#include <memory>
#include <mutex>

// Mixes sound buffers ("voices") and the music into the device's stream; sums too loud for it
// are bent softly below full scale. The game thread controls the voices, the device thread mixes
// them: both take the lock only to copy a few fields per voice, never while mixing, so the game
// never waits for sound.
class TSoundMixer : public platform::AudioSource {
  public:
    static constexpr int MaxVoices = 256;
    static constexpr int LimiterKnee = 24576; // three quarters of full scale
    using TVoice = int;                       // -1: none

    TSoundMixer(int Rate, platform::Music& Music) : FRate(Rate), FMusic(Music) {}

    int Rate() const { return FRate; }

    // Game thread. A new voice is stopped, at full volume, centred, at the recorded rate;
    // -1 when every voice is taken.
    TVoice CreateVoice(std::shared_ptr<const TPcm> Pcm);
    // Another voice on the same samples with the same settings.
    TVoice Duplicate(TVoice Original);
    void Release(TVoice Voice);
    // Attenuation in hundredths of a decibel, 0 (full) .. -10000 (silent).
    void SetVolume(TVoice Voice, int Volume);
    // Hundredths of a decibel taken off the other side: -10000 left only .. 10000 right only.
    void SetPan(TVoice Voice, int Pan);
    // Frames per second; 0 plays at the recorded rate.
    void SetFrequency(TVoice Voice, int Frequency);
    // Starts from the first frame, whatever the voice was doing.
    void Play(TVoice Voice, bool Looped);
    void Stop(TVoice Voice);
    // Until a one-shot voice has played its last frame or it was stopped.
    bool Playing(TVoice Voice) const;

    // Device thread.
    void render(int16_t* frames, size_t count) override;

  private:
    static constexpr size_t ChunkFrames = 512;
    static constexpr int StepOne = 1 << 16; // playback speed, 16.16 frames per output frame

    // Settings the game thread writes; `Ended` is the one field the device thread writes back.
    struct TControl {
        std::shared_ptr<const TPcm> Pcm;
        bool InUse = false;
        bool Playing = false;
        bool Looped = false;
        int Volume = 0;
        int Pan = 0;
        int Frequency = 0;
        float GainLeft = 1;
        float GainRight = 1;
        uint32_t Step = StepOne;
        uint32_t Started = 0; // counts plays; a new count means start again from the first frame
        uint32_t Ended = 0;   // the count of the play that ran off the end
    };

    // The device thread's own copy and its position.
    struct TMixing {
        std::shared_ptr<const TPcm> Pcm;
        bool Playing = false;
        bool Looped = false;
        float GainLeft = 1;
        float GainRight = 1;
        uint32_t Step = StepOne;
        uint32_t Started = 0;
        bool Ended = false;
        uint64_t Position = 0; // 48.16 frames
    };

    TControl& Control(TVoice Voice);
    const TControl& Control(TVoice Voice) const;
    static void UpdateGains(TControl& Control);
    static void UpdateStep(TControl& Control);
    int TakeControls();
    void PublishEnds(int Used);
    static void MixVoice(TMixing& Voice, float* Sums, size_t Frames);
    void RenderChunk(int16_t* Frames, size_t Count);

    const int FRate;
    platform::Music& FMusic;

    mutable std::mutex FLock;
    std::array<TControl, MaxVoices> FControls; // under FLock
    int FUsed = 0;                             // under FLock: voices past it were never taken

    std::array<TMixing, MaxVoices> FMixing; // device thread only
    std::array<float, ChunkFrames * 2> FSums{};
    std::array<int16_t, ChunkFrames * 2> FMusicFrames{};
};
