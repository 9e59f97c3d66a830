/*
 * Mixes voices and music for the audio device. Game-thread calls write a voice's settings into
 * FControls under FLock. For each chunk, the device thread copies those settings into its own
 * FMixing with TakeControls, mixes without holding the lock, and then reports finished one-shot
 * plays back with PublishEnds. Each play is identified by its Started count, so a restart or a
 * stale end can be told apart from the current play.
 */
#include "SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int Silent = -10000;

// Converts hundredths of a decibel to an amplitude factor: -600 gives 10^-0.3, about 0.5, and
// -10000 or lower gives exactly 0.
float Attenuation(int Hundredths) {
    return Hundredths <= Silent ? 0.0f : std::pow(10.0f, static_cast<float>(Hundredths) / 2000.0f);
}

// Loud effects over the music add up past full scale. Above the knee the sum bends smoothly
// towards full scale instead of being cut flat, which would crackle; below it nothing changes.
float SoftLimit(float Sum) {
    constexpr auto Knee = static_cast<float>(TSoundMixer::LimiterKnee);
    constexpr float Room = 32767.0f - Knee;
    const float over = std::abs(Sum) - Knee;
    // Example: a sum of 40000 is 15424 over the knee, and tanh(15424/8191) is about 0.955, so the
    // output is about 24576 + 7821 = 32397. Every sum keeps its sign and comes out at most 32767
    // in size.
    return over <= 0 ? Sum : std::copysign(Knee + Room * std::tanh(over / Room), Sum);
}

} // namespace

TSoundMixer::TControl& TSoundMixer::Control(TVoice Voice) {
    // Throws for indices out of range and for voices not in use, so a call on a released voice
    // fails instead of touching a slot that may be given out again.
    if (Voice < 0 || Voice >= MaxVoices || !FControls[Voice].InUse)
        throw std::out_of_range("no such sound voice");
    return FControls[Voice];
}

const TSoundMixer::TControl& TSoundMixer::Control(TVoice Voice) const {
    // Reuses the checks of the non-const overload and only reads through the result.
    return const_cast<TSoundMixer*>(this)->Control(Voice);
}

void TSoundMixer::UpdateGains(TControl& Control) {
    const float volume = Attenuation(Control.Volume);
    // A positive pan attenuates the left side by that many hundredths and leaves the right at
    // full. For example, pan 1000 gives left 10^-0.5, about 0.32, and right 1.
    Control.GainLeft = volume * Attenuation(std::min(0, -Control.Pan));
    Control.GainRight = volume * Attenuation(std::min(0, Control.Pan));
}

void TSoundMixer::UpdateStep(TControl& Control) {
    const uint32_t recorded = Control.Pcm ? Control.Pcm->SourceRate : 0;
    if (Control.Frequency == 0 || recorded == 0) {
        Control.Step = StepOne;
        return;
    }
    // The step is the 16.16 ratio of the wanted rate to the recorded one. For example, 22050 on a
    // 44100 recording gives 32768, half a source frame per output frame. The result is clamped to
    // between 1 and 4096 whole frames.
    const double step = std::round(double(Control.Frequency) * StepOne / recorded);
    Control.Step = static_cast<uint32_t>(std::clamp(step, 1.0, double(StepOne) * 4096));
}

TSoundMixer::TVoice TSoundMixer::CreateVoice(std::shared_ptr<const TPcm> Pcm) {
    std::lock_guard lock(FLock);
    for (TVoice v = 0; v < MaxVoices; ++v) {
        TControl& c = FControls[v];
        if (c.InUse)
            continue;
        // The play count goes on from the voice's last use, so the device thread sees a new one.
        const uint32_t started = c.Started;
        c = TControl{};
        c.Pcm = std::move(Pcm);
        c.InUse = true;
        // Setting Ended equal to Started makes Playing() report false until Play.
        c.Started = c.Ended = started;
        UpdateStep(c);
        // FUsed only grows, so the device thread scans every voice ever taken and never the slots
        // beyond.
        FUsed = std::max(FUsed, v + 1);
        return v;
    }
    return -1;
}

TSoundMixer::TVoice TSoundMixer::Duplicate(TVoice Original) {
    std::shared_ptr<const TPcm> pcm;
    int volume = 0, pan = 0, frequency = 0;
    {
        std::lock_guard lock(FLock);
        const TControl& o = Control(Original);
        pcm = o.Pcm;
        volume = o.Volume;
        pan = o.Pan;
        frequency = o.Frequency;
    }
    // The lock is released first because CreateVoice and the setters take FLock themselves, and
    // std::mutex cannot be locked twice by one thread.
    const TVoice copy = CreateVoice(std::move(pcm));
    if (copy >= 0) {
        SetVolume(copy, volume);
        SetPan(copy, pan);
        SetFrequency(copy, frequency);
    }
    return copy;
}

void TSoundMixer::Release(TVoice Voice) {
    std::lock_guard lock(FLock);
    TControl& c = Control(Voice);
    c.InUse = false;
    c.Playing = false;
    // Because Playing is now false, TakeControls stops mixing the voice at the next chunk.
    c.Pcm.reset(); // the device thread drops its reference at its next look
}

void TSoundMixer::SetVolume(TVoice Voice, int Volume) {
    std::lock_guard lock(FLock);
    TControl& c = Control(Voice);
    c.Volume = std::clamp(Volume, Silent, 0);
    UpdateGains(c);
}

void TSoundMixer::SetPan(TVoice Voice, int Pan) {
    std::lock_guard lock(FLock);
    TControl& c = Control(Voice);
    c.Pan = std::clamp(Pan, Silent, -Silent);
    UpdateGains(c);
}

void TSoundMixer::SetFrequency(TVoice Voice, int Frequency) {
    std::lock_guard lock(FLock);
    TControl& c = Control(Voice);
    // 0 keeps its meaning of the recorded rate. Any other value, negative values included, is held
    // to 100..200000.
    c.Frequency = Frequency == 0 ? 0 : std::clamp(Frequency, 100, 200000);
    UpdateStep(c);
}

void TSoundMixer::Play(TVoice Voice, bool Looped) {
    std::lock_guard lock(FLock);
    TControl& c = Control(Voice);
    c.Playing = true;
    c.Looped = Looped;
    // A new count makes the device thread restart the voice from frame 0, even if it was already
    // playing.
    ++c.Started;
}

void TSoundMixer::Stop(TVoice Voice) {
    std::lock_guard lock(FLock);
    Control(Voice).Playing = false;
}

bool TSoundMixer::Playing(TVoice Voice) const {
    std::lock_guard lock(FLock);
    const TControl& c = Control(Voice);
    // Ended catches up with Started only after the device thread has published the end of this
    // very play.
    return c.Playing && c.Ended != c.Started;
}

int TSoundMixer::TakeControls() {
    std::lock_guard lock(FLock);
    for (int v = 0; v < FUsed; ++v) {
        const TControl& c = FControls[v];
        TMixing& m = FMixing[v];
        if (m.Pcm != c.Pcm)
            m.Pcm = c.Pcm;
        // A changed count means Play was called since the last chunk, so the voice starts again
        // from the first frame.
        if (m.Started != c.Started) {
            m.Started = c.Started;
            m.Position = 0;
            m.Ended = false;
        }
        // A released voice keeps its slot but is never mixed.
        m.Playing = c.InUse && c.Playing;
        m.Looped = c.Looped;
        m.GainLeft = c.GainLeft;
        m.GainRight = c.GainRight;
        m.Step = c.Step;
    }
    return FUsed;
}

void TSoundMixer::PublishEnds(int Used) {
    std::lock_guard lock(FLock);
    for (int v = 0; v < Used; ++v)
        if (FMixing[v].Ended && FControls[v].Started == FMixing[v].Started)
            FControls[v].Ended = FMixing[v].Started;
}

void TSoundMixer::MixVoice(TMixing& Voice, float* Sums, size_t Frames) {
    if (!Voice.Playing || Voice.Ended || !Voice.Pcm)
        return;
    const int16_t* s = Voice.Pcm->Samples.data();
    const size_t length = Voice.Pcm->Frames();
    // Position counts source frames in 16.16. For example, Step 32768 advances half a frame per
    // output frame, so t alternates between 0 and 0.5.
    const uint64_t end = uint64_t(length) << 16;
    for (size_t i = 0; i < Frames; ++i) {
        if (Voice.Position >= end) {
            // An empty sound ends even when looped, because end is 0 and there is nothing to wrap
            // within.
            if (!Voice.Looped || length == 0) {
                Voice.Ended = true;
                return;
            }
            Voice.Position %= end;
        }
        const size_t at = static_cast<size_t>(Voice.Position >> 16);
        // At the last frame, interpolation aims at frame 0 when looped and at the same frame
        // otherwise.
        const size_t next = at + 1 < length ? at + 1 : (Voice.Looped ? 0 : at);
        const float t = static_cast<float>(Voice.Position & 0xFFFF) / 65536.0f;
        const float left = s[at * 2] + (s[next * 2] - s[at * 2]) * t;
        const float right = s[at * 2 + 1] + (s[next * 2 + 1] - s[at * 2 + 1]) * t;
        Sums[i * 2] += left * Voice.GainLeft;
        Sums[i * 2 + 1] += right * Voice.GainRight;
        Voice.Position += Voice.Step;
    }
    // Marks a one-shot end at once, rather than waiting for the first frame of the next chunk.
    if (Voice.Position >= end && !Voice.Looped)
        Voice.Ended = true;
}

void TSoundMixer::RenderChunk(int16_t* Frames, size_t Count) {
    const int used = TakeControls();
    // Count never exceeds ChunkFrames, because render splits requests, so the fixed FSums and
    // FMusicFrames arrays are always large enough.
    std::fill_n(FSums.begin(), Count * 2, 0.0f);
    for (int v = 0; v < used; ++v)
        MixVoice(FMixing[v], FSums.data(), Count);
    FMusic.renderMusic(FMusicFrames.data(), Count, FRate);
    for (size_t i = 0; i < Count * 2; ++i)
        Frames[i] = static_cast<int16_t>(std::lrint(SoftLimit(FSums[i] + FMusicFrames[i])));
    // Ends are published after mixing, so an end found in this chunk reaches the game thread right
    // away.
    PublishEnds(used);
}

void TSoundMixer::render(int16_t* frames, size_t count) {
    while (count > 0) {
        const size_t n = std::min(count, ChunkFrames);
        RenderChunk(frames, n);
        // Each frame is a left and a right sample, hence two int16 values per frame.
        frames += n * 2;
        count -= n;
    }
}
