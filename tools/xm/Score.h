#pragma once

#include "XmModule.h"
#include "tools/sfx/Recipe.h"

#include <string>
#include <vector>

// A tune as its text score describes it (assets/music/README.md): the patterns are already put
// together from their tracks; the instruments are still recipes.
struct TScoreInstrument {
    std::string Name;
    TRecipe Recipe;
    int Root = 48; // the note at which the sample sounds as synthesized; C-4
    uint8_t Volume = 64;
    uint8_t Panning = 128;
    std::vector<TXmEnvelopePoint> VolumeEnvelope;
    std::optional<uint8_t> SustainPoint;
    uint16_t Fadeout = 0;
};

struct TScore {
    TXmModule Module; // everything but the instruments
    std::vector<TScoreInstrument> Instruments;
};
