#include "InstrumentSampler.h"

#include "tools/sfx/Notes.h"
#include "tools/sfx/Synth.h"

#include <cmath>
#include <stdexcept>

namespace {

// An XM note plays its sample at 8363 Hz times 2^((note - C-4 + relative note + finetune/128)
// / 12); find the shift that plays `rate` samples per second at the root note.
void Tune(TXmSample& sample, double rate, int root) {
    constexpr int C4 = 48;
    const double shift = 12 * std::log2(rate / 8363.0) - (root - C4);
    const long steps = std::lround(shift * 128);
    const long relative = std::lround(static_cast<double>(steps) / 128);
    if (relative < -96 || relative > 95) {
        throw std::runtime_error("the sample rate does not suit the root note");
    }
    sample.RelativeNote = static_cast<int8_t>(relative);
    sample.Finetune = static_cast<int8_t>(steps - relative * 128);
}

} // namespace

TXmInstrument SampleInstrument(const TScoreInstrument& instrument) {
    const TRecipe& recipe = instrument.Recipe;
    TXmInstrument out;
    out.Name = instrument.Name;
    out.VolumeEnvelope = instrument.VolumeEnvelope;
    out.SustainPoint = instrument.SustainPoint;
    out.Fadeout = instrument.Fadeout;
    TXmSample& sample = out.Sample;
    sample.Data = ToPcm16(RenderRecipe(recipe));
    sample.Volume = instrument.Volume;
    sample.Panning = instrument.Panning;
    // A looped sample's tones were moved to whole cycles of the loop; play it that much
    // faster or slower so the root still sounds true.
    double rate = recipe.Rate;
    if (recipe.LoopStart) {
        const int start = LoopStartSample(recipe);
        const int loop = SampleCount(recipe) - start;
        const double root = NoteFrequency(instrument.Root);
        rate *= root / SnapToLoop(root, loop, recipe.Rate);
        sample.LoopStart = static_cast<uint32_t>(start);
        sample.LoopLength = static_cast<uint32_t>(loop);
    }
    Tune(sample, rate, instrument.Root);
    return out;
}
