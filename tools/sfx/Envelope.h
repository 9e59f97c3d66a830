#pragma once

#include "Recipe.h"

// The level of a layer t seconds after its start; 0 from `length` on.
double EnvelopeLevel(const TEnvelope& envelope, double t, double length);
