#pragma once

#include "Pcm.h"
#include "sprites/archive/Wave.h"

#include <cstdint>

// The sample rates a wave may declare. Real recordings use a few kHz (8 kHz for telephone-grade
// sound) up to 384 kHz in studios; outside 1 kHz .. 384 kHz a rate is damage, and resampling
// from it would turn a few bytes into minutes of sound at load.
constexpr uint32_t MinWaveRate = 1000;
constexpr uint32_t MaxWaveRate = 384000;

// Converts 8- or 16-bit PCM, mono or stereo, at a rate from MinWaveRate to MaxWaveRate to the
// mixer's format at Rate. An empty wave gives an empty sound; any other format is an
// ESoundBufferError.
TPcm ConvertWave(const TWave& Wave, int Rate);
