/*
 * Renders a recipe to floating-point samples: every layer is split into voices, each with its own
 * oscillator, filters, envelope and soft clip, all added into one buffer of the sound's length.
 * The mix is then high-passed, blended at its loop or faded at its edges, and scaled to the
 * recipe's peak; in a looped sound, tonal voices first have their frequencies snapped to whole
 * cycles of the loop.
 */
#include "Synth.h"

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

double GlideAt(const TGlide& glide, double t, double length) {
    const double span = glide.Time > 0 ? glide.Time : length;
    if (glide.From == glide.To || span <= 0) {
        return glide.From;
    }
    // Exponential glide: 440 to 220 Hz over 1 s gives 440 * 0.5^0.5 ≈ 311 Hz at 0.5 s, and holds
    // 220 once t passes the span.
    return glide.From * std::pow(glide.To / glide.From, std::min(t / span, 1.0));
}

// A soft clip: the sample is raised by the drive and rounded off, so the quiet parts of a
// layer come up towards its loudest while a full-scale sample stays at full scale.
double Saturate(double x, double driveDb) {
    if (driveDb <= 0) {
        return x;
    }
    const double k = std::pow(10.0, driveDb / 20);
    // Dividing by tanh(k) keeps 1 at 1; at 6 dB, k ≈ 2 and a sample of 0.5 becomes tanh(1) /
    // tanh(2) ≈ 0.79.
    return std::tanh(k * x) / std::tanh(k);
}

// A layer with notes sounds once per note; every other layer sounds once.
std::vector<TLayer> Voices(const TLayer& layer) {
    if (layer.Notes.empty()) {
        return {layer};
    }
    std::vector<TLayer> voices;
    for (const TNoteStart& note : layer.Notes) {
        TLayer& voice = voices.emplace_back(layer);
        voice.Start += note.Time;
        voice.Pitch = {note.Frequency, note.Frequency, 0};
    }
    return voices;
}

void AddVoice(const TLayer& voice, uint32_t seed, int rate, std::vector<double>& mix) {
    const double soundLength = static_cast<double>(mix.size()) / rate;
    // Without a length the voice runs to the end of the sound; at 44100 Hz, Start 0.1 and Length
    // 0.2 give begin 4410 and count 8820.
    const double length = voice.Length > 0 ? voice.Length : soundLength - voice.Start;
    const long begin = std::lround(voice.Start * rate);
    const long count = std::lround(length * rate);
    TOscillator oscillator(voice.Wave, voice.Duty, seed);
    std::vector<TFilter> filters;
    for (const TFilterSpec& spec : voice.Filters) {
        filters.emplace_back(spec.Kind, spec.Q, rate);
    }
    // Runs count + 1 samples but stops at the end of the mix, so a voice reaching past the sound
    // is cut off.
    for (long i = 0; i <= count && begin + i < static_cast<long>(mix.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double vibrato = std::exp2(voice.VibratoDepth / 12 *
                                         std::sin(2 * std::numbers::pi * voice.VibratoRate * t));
        // The step is the frequency per sample; vibrato scales it by 2^(depth / 12 * sin), so a
        // depth of 1 swings a semitone either way.
        double x = oscillator.Next(GlideAt(voice.Pitch, t, length) * vibrato / rate);
        for (size_t f = 0; f < filters.size(); ++f) {
            // Filter f follows the spec at the same index, so each cutoff glides on its own, and
            // the filters run in the order written.
            x = filters[f].Process(x, GlideAt(voice.Filters[f].Cutoff, t, length));
        }
        const double shaped = Saturate(x * EnvelopeLevel(voice.Envelope, t, length), voice.DriveDb);
        mix[begin + i] += shaped * voice.Gain;
    }
}

// Short falling sweeps leave a slow offset that would waste headroom; a gentle high-pass
// removes it.
void RemoveOffset(int rate, std::vector<double>& mix) {
    TFilter offset(TFilterKind::HighPass, 0, rate);
    for (double& x : mix) {
        x = offset.Process(x, 15);
    }
}

// Raised-cosine ramp from 0 at x = 0 to 1 at x = 1.
double Ramp(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

void FadeEdges(const TRecipe& recipe, std::vector<double>& mix) {
    const double fadeIn = recipe.FadeIn * recipe.Rate;
    // A looped sound gets no fade-out, since its end must join the loop start; at 44100 Hz the
    // default 0.002 s fade-in spans 88.2 samples.
    const double fadeOut = recipe.LoopStart ? 0 : recipe.FadeOut * recipe.Rate;
    const int last = static_cast<int>(mix.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (i < fadeIn) {
            mix[i] *= Ramp(i / fadeIn);
        }
        if (last - i < fadeOut) {
            mix[i] *= Ramp((last - i) / fadeOut);
        }
    }
}

// The samples before the end turn into the samples before the loop start, so playback that
// jumps from the end back to the start continues as if it had never left.
void BlendLoop(int loopStart, std::vector<double>& mix) {
    const int end = static_cast<int>(mix.size());
    // With a loop start of 1000 in 5000 samples, blend is 500: samples 4500..4999 move towards
    // 500..999, so the last one nearly equals sample 999 and the jump to 1000 is smooth.
    const int blend = std::min(loopStart, end - loopStart) / 2;
    for (int i = 0; i < blend; ++i) {
        const double w = (i + 0.5) / blend;
        double& sample = mix[end - blend + i];
        sample = (1 - w) * sample + w * mix[loopStart - blend + i];
    }
}

} // namespace

double SnapToLoop(double frequency, int loopSamples, int rate) {
    // At least one cycle: 450 Hz over a 1000-sample loop at 44100 Hz is 10.2 cycles, rounded to
    // 10, giving 441 Hz.
    const double cycles = std::max(1.0, std::round(frequency * loopSamples / rate));
    return cycles * rate / loopSamples;
}

int SampleCount(const TRecipe& recipe) {
    return static_cast<int>(std::lround(recipe.Length * recipe.Rate));
}

int LoopStartSample(const TRecipe& recipe) {
    return static_cast<int>(std::lround(recipe.LoopStart.value_or(0) * recipe.Rate));
}

std::vector<double> RenderRecipe(const TRecipe& recipe) {
    std::vector<double> mix(SampleCount(recipe));
    if (mix.empty()) {
        throw std::runtime_error("the sound has no length");
    }
    const int loopStart = LoopStartSample(recipe);
    if (recipe.LoopStart && (loopStart < 2 || loopStart > static_cast<int>(mix.size()) - 2)) {
        throw std::runtime_error("the loop must start inside the sound");
    }
    uint32_t seed = 0x9E3779B9u;
    for (const TLayer& layer : recipe.Layers) {
        for (TLayer voice : Voices(layer)) {
            // 1200 cents per octave, so 100 cents multiplies both glide ends by about 1.0595.
            const double detune = std::exp2(voice.DetuneCents / 1200);
            voice.Pitch.From *= detune;
            voice.Pitch.To *= detune;
            if (recipe.LoopStart && voice.Wave != TWaveform::Noise) {
                const int loop = static_cast<int>(mix.size()) - loopStart;
                voice.Pitch.From = SnapToLoop(voice.Pitch.From, loop, recipe.Rate);
                voice.Pitch.To = SnapToLoop(voice.Pitch.To, loop, recipe.Rate);
            }
            seed = seed * 1664525u + 1013904223u;
            AddVoice(voice, seed, recipe.Rate, mix);
        }
    }
    RemoveOffset(recipe.Rate, mix);
    if (recipe.LoopStart) {
        BlendLoop(loopStart, mix);
    }
    FadeEdges(recipe, mix);
    double peak = 0;
    for (double x : mix) {
        peak = std::max(peak, std::abs(x));
    }
    if (peak == 0) {
        throw std::runtime_error("the sound is silent");
    }
    const double scale = std::pow(10.0, recipe.PeakDb / 20) / peak;
    for (double& x : mix) {
        x *= scale;
    }
    return mix;
}

std::vector<int16_t> ToPcm16(std::span<const double> samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](double x) {
        // The clamp comes first, so -1 maps to -32767 and -32768 is never produced.
        return static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    });
    return pcm;
}
