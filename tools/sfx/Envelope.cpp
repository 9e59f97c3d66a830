#include "Envelope.h"

#include <algorithm>

namespace {

// Decay and release bend like a struck string: fast at first, gently into their goal.
double Bend(double x) {
    return (1 - x) * (1 - x);
}

double HeldLevel(const TEnvelope& e, double t) {
    if (t < e.Attack) {
        return t / e.Attack;
    }
    t -= e.Attack;
    if (t < e.Decay) {
        return e.Sustain + (1 - e.Sustain) * Bend(t / e.Decay);
    }
    return e.Sustain;
}

} // namespace

double EnvelopeLevel(const TEnvelope& envelope, double t, double length) {
    if (t < 0 || t >= length) {
        return 0;
    }
    const double releaseStart = std::max(0.0, length - envelope.Release);
    if (t < releaseStart) {
        return HeldLevel(envelope, t);
    }
    return HeldLevel(envelope, releaseStart) * Bend((t - releaseStart) / envelope.Release);
}
