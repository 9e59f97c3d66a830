#pragma once

#include "Pcm.h"
#include "sprites/archive/Wave.h"

// Converts 8- or 16-bit PCM, mono or stereo, at any rate to the mixer's format at Rate. An
// empty wave gives an empty sound; any other format is an ESoundBufferError.
TPcm ConvertWave(const TWave& Wave, int Rate);
