#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TFilter::TFilter(TFilterKind kind, double q, int rate)
    : Kind(kind), Damping(1 / std::max(q, 0.1)), Rate(rate) {}

double TFilter::Process(double in, double cutoff) {
    const double hertz = std::clamp(cutoff, 1.0, 0.45 * Rate);
    if (Kind == TFilterKind::LowPass || Kind == TFilterKind::HighPass) {
        Low += (1 - std::exp(-2 * std::numbers::pi * hertz / Rate)) * (in - Low);
        return Kind == TFilterKind::LowPass ? Low : in - Low;
    }
    // A state-variable filter solved per sample, stable at any cutoff.
    const double g = std::tan(std::numbers::pi * hertz / Rate);
    const double a1 = 1 / (1 + g * (g + Damping));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - Lower;
    const double band = a1 * Band + a2 * v3;
    const double low = Lower + a2 * Band + a3 * v3;
    Band = 2 * band - Band;
    Lower = 2 * low - Lower;
    // The band output is scaled to unity at its centre so q changes the width, not the level.
    return Kind == TFilterKind::BandPass ? band * Damping : low;
}
