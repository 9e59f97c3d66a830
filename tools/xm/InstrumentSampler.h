#pragma once

#include "Score.h"

// Synthesizes the instrument's sample and tunes it so its root note sounds at the pitch the
// recipe gives it.
TXmInstrument SampleInstrument(const TScoreInstrument& instrument);
