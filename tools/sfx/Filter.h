#pragma once

#include "Recipe.h"

// One filter of a layer; the cutoff may change from sample to sample.
class TFilter {
  public:
    TFilter(TFilterKind kind, double q, int rate);
    double Process(double in, double cutoff);

  private:
    TFilterKind Kind;
    double Damping;
    double Rate;
    double Low = 0;  // one-pole state
    double Band = 0; // two-pole states
    double Lower = 0;
};
