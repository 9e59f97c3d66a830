#pragma once

#include "Recipe.h"

#include <cstdint>
#include <span>
#include <vector>

// Mixes the layers, fades the edges (a looped sound instead blends its end into its loop
// start) and scales the result so its loudest sample sits at the recipe's peak.
std::vector<double> RenderRecipe(const TRecipe& recipe);

// The nearest frequency that repeats a whole number of times in `loopSamples`, so a looped
// sound joins without a seam.
double SnapToLoop(double frequency, int loopSamples, int rate);
int LoopStartSample(const TRecipe& recipe);
int SampleCount(const TRecipe& recipe);

std::vector<int16_t> ToPcm16(std::span<const double> samples);
