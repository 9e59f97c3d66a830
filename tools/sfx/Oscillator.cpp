/*
 * Produces one sample per call from a phase in [0, 1) that each call advances by the given step,
 * shaped as a sine, a triangle, a polynomial-smoothed saw or square, or noise. A xorshift state
 * feeds the noise: a fresh value each sample when the step is 0, otherwise random targets the
 * output slides between, with a new target drawn whenever the phase wraps.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace {

// Smooths the jump of a saw or square edge over the two samples around it.
double EdgeCorrection(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace

TOscillator::TOscillator(TWaveform wave, double duty, uint32_t seed)
    : Wave(wave), Duty(duty), State(seed == 0 ? 1 : seed) {
    NoiseTo = Random();
}

double TOscillator::Random() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return State / 2147483647.5 - 1;
}

double TOscillator::Next(double step) {
    const double phase = Phase;
    Phase += step;
    const bool wrapped = Phase >= 1;
    Phase -= std::floor(Phase);
    switch (Wave) {
    case TWaveform::Sine:
        return std::sin(2 * std::numbers::pi * phase);
    case TWaveform::Triangle: {
        const double shifted = phase + 0.25 - std::floor(phase + 0.25);
        return 1 - 4 * std::abs(shifted - 0.5);
    }
    case TWaveform::Saw:
        return 2 * phase - 1 - EdgeCorrection(phase, step);
    case TWaveform::Square: {
        // The phase measured from the falling edge at Duty, wrapped into [0, 1), so the second
        // correction smooths that edge.
        const double fall = phase + 1 - Duty - std::floor(phase + 1 - Duty);
        // Less than half a cycle high would otherwise leave a constant offset.
        return (phase < Duty ? 1 : -1) + 1 - 2 * Duty + EdgeCorrection(phase, step) -
               EdgeCorrection(fall, step);
    }
    case TWaveform::Noise:
        if (step <= 0) {
            return Random();
        }
        if (wrapped) {
            NoiseFrom = NoiseTo;
            NoiseTo = Random();
        }
        return NoiseFrom + (NoiseTo - NoiseFrom) * Phase;
    }
    return 0;
}
