#pragma once

#include <optional>
#include <string>
#include <vector>

// A sound described as layers of oscillators, each shaped by its own envelope and filters.
// The text form is described in assets/sound/README.md.
enum class TWaveform { Sine, Square, Saw, Triangle, Noise };

// A frequency that glides exponentially from From to To in Time seconds and then holds;
// a Time of 0 spreads the glide over the whole layer.
struct TGlide {
    double From = 0;
    double To = 0;
    double Time = 0;
};

// Attack and decay run from the layer's start, the release ends with the layer at silence.
struct TEnvelope {
    double Attack = 0.002;
    double Decay = 0;
    double Sustain = 1;
    double Release = 0.005;
};

enum class TFilterKind { LowPass, HighPass, BandPass, Resonant };

struct TFilterSpec {
    TFilterKind Kind = TFilterKind::LowPass;
    TGlide Cutoff;
    double Q = 0.707; // band-pass and resonant only
};

struct TNoteStart {
    double Time = 0;
    double Frequency = 0;
};

struct TLayer {
    std::string Name;
    TWaveform Wave = TWaveform::Sine;
    TGlide Pitch; // noise: the rate of its random steps; 0 for white noise
    double Duty = 0.5;
    double DetuneCents = 0;
    double VibratoRate = 0;  // Hz
    double VibratoDepth = 0; // semitones
    double Gain = 1;
    double DriveDb = 0; // how far the shaped layer is pushed into a soft clip; 0: clean
    double Start = 0;
    double Length = 0; // 0: until the sound ends
    TEnvelope Envelope;
    std::vector<TFilterSpec> Filters;
    std::vector<TNoteStart> Notes; // when given, the layer sounds once per note at its pitch
};

struct TRecipe {
    int Rate = 44100;
    double Length = 0;
    double PeakDb = -1;
    double FadeIn = 0.002;
    double FadeOut = 0.005;
    std::optional<double> LoopStart; // the sound repeats from here to its end
    std::vector<TLayer> Layers;
};
