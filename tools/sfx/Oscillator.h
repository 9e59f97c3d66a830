#pragma once

#include "Recipe.h"

#include <cstdint>

// One voice of a layer. Saw and square are band-limited so high notes stay clean.
class TOscillator {
  public:
    TOscillator(TWaveform wave, double duty, uint32_t seed);
    // step: the frequency divided by the sample rate; for noise the rate of its random steps,
    // 0 giving white noise.
    double Next(double step);

  private:
    double Random();

    TWaveform Wave;
    double Duty;
    uint32_t State;
    double Phase = 0;
    double NoiseFrom = 0;
    double NoiseTo = 0;
};
