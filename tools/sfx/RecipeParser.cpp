/*
 * Turns recipe text into a TRecipe: each line's words go to TRecipeBuilder::Apply, which
 * dispatches on the first word and writes either a sound-wide setting or a field of the most
 * recently opened layer, and Finish then checks that the whole recipe can be rendered. Layer
 * keywords need a preceding 'layer' line, and 'length' sets the sound's length before the first
 * layer and the current layer's after it.
 */
#include "RecipeParser.h"

#include <map>
#include <stdexcept>

namespace {

const std::map<std::string, TWaveform> Waveforms = {
    {"sine", TWaveform::Sine},         {"square", TWaveform::Square}, {"saw", TWaveform::Saw},
    {"triangle", TWaveform::Triangle}, {"noise", TWaveform::Noise},
};

const std::map<std::string, TFilterKind> FilterKinds = {
    {"lowpass", TFilterKind::LowPass},
    {"highpass", TFilterKind::HighPass},
    {"bandpass", TFilterKind::BandPass},
    {"resonant", TFilterKind::Resonant},
};

// count includes the keyword, so 'rate 44100' is checked with 2; too few words name the keyword,
// too many name the first extra word.
void ExpectCount(const TWords& words, size_t count) {
    if (words.size() < count) {
        throw std::runtime_error("'" + words[0] + "' needs " + std::to_string(count - 1) +
                                 " value(s)");
    }
    if (words.size() > count) {
        throw std::runtime_error("unexpected '" + words[count] + "'");
    }
}

// Zero passes; only values below 0 are rejected.
double Positive(const std::string& word) {
    const double value = ParseNumber(word);
    if (value < 0) {
        throw std::runtime_error("'" + word + "' must not be negative");
    }
    return value;
}

// "F", "F -> G" or "F -> G in T", followed by the optional "q Q" of a filter.
TGlide ParseGlide(const TWords& words, double* q) {
    // From and To start equal, so a lone frequency holds steady; '->' and 'in' are taken only when
    // a value follows them, and a dangling one is reported as unexpected below.
    if (words.size() < 2) {
        throw std::runtime_error("'" + words[0] + "' needs a frequency");
    }
    TGlide glide;
    glide.From = glide.To = ParseFrequency(words[1]);
    size_t at = 2;
    if (at + 1 < words.size() && words[at] == "->") {
        glide.To = ParseFrequency(words[at + 1]);
        at += 2;
        if (at + 1 < words.size() && words[at] == "in") {
            glide.Time = Positive(words[at + 1]);
            at += 2;
        }
    }
    // Only filters pass q, so a 'q' after a pitch glide falls through to the unexpected-word
    // error.
    if (q != nullptr && at + 1 < words.size() && words[at] == "q") {
        *q = ParseNumber(words[at + 1]);
        if (*q <= 0) {
            throw std::runtime_error("q must be above 0");
        }
        at += 2;
    }
    if (at < words.size()) {
        throw std::runtime_error("unexpected '" + words[at] + "'");
    }
    return glide;
}

TNoteStart ParseNoteStart(const std::string& word) {
    // Split at the first colon; the part before it is the start time, which may not be negative,
    // and the rest goes to ParseFrequency.
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        throw std::runtime_error("'" + word + "' is not TIME:NOTE");
    }
    return {Positive(word.substr(0, colon)), ParseFrequency(word.substr(colon + 1))};
}

} // namespace

TLayer& TRecipeBuilder::Layer(const std::string& keyword) {
    // Layer keywords always change the last layer opened; before any 'layer' line there is none to
    // change.
    if (Recipe.Layers.empty()) {
        throw std::runtime_error("'" + keyword + "' belongs to a layer; start one with 'layer'");
    }
    return Recipe.Layers.back();
}

bool TRecipeBuilder::Apply(const TWords& words) {
    const std::string& key = words[0];
    if (key == "rate") {
        ExpectCount(words, 2);
        Recipe.Rate = ParseInteger(words[1]);
    } else if (key == "length") {
        // Once a layer exists, 'length' can no longer reach the sound's own length.
        ExpectCount(words, 2);
        (Recipe.Layers.empty() ? Recipe.Length : Layer(key).Length) = Positive(words[1]);
    } else if (key == "peak") {
        ExpectCount(words, 2);
        Recipe.PeakDb = ParseNumber(words[1]);
    } else if (key == "fade") {
        ExpectCount(words, 3);
        Recipe.FadeIn = Positive(words[1]);
        Recipe.FadeOut = Positive(words[2]);
    } else if (key == "loop") {
        ExpectCount(words, 2);
        Recipe.LoopStart = Positive(words[1]);
    } else if (key == "layer") {
        ExpectCount(words, 2);
        Recipe.Layers.emplace_back().Name = words[1];
    } else if (key == "wave") {
        ExpectCount(words, 2);
        const auto wave = Waveforms.find(words[1]);
        if (wave == Waveforms.end()) {
            throw std::runtime_error("unknown wave '" + words[1] + "'");
        }
        Layer(key).Wave = wave->second;
    } else if (key == "pitch") {
        Layer(key).Pitch = ParseGlide(words, nullptr);
    } else if (key == "notes") {
        TLayer& layer = Layer(key);
        // Notes append, so several 'notes' lines add up, and a bare 'notes' adds none.
        for (size_t i = 1; i < words.size(); ++i) {
            layer.Notes.push_back(ParseNoteStart(words[i]));
        }
    } else if (key == "duty") {
        ExpectCount(words, 2);
        Layer(key).Duty = ParseNumber(words[1]);
    } else if (key == "detune") {
        ExpectCount(words, 2);
        Layer(key).DetuneCents = ParseNumber(words[1]);
    } else if (key == "vibrato") {
        ExpectCount(words, 3);
        Layer(key).VibratoRate = Positive(words[1]);
        Layer(key).VibratoDepth = Positive(words[2]);
    } else if (key == "gain") {
        ExpectCount(words, 2);
        Layer(key).Gain = ParseNumber(words[1]);
    } else if (key == "drive") {
        ExpectCount(words, 2);
        Layer(key).DriveDb = Positive(words[1]);
    } else if (key == "start") {
        ExpectCount(words, 2);
        Layer(key).Start = Positive(words[1]);
    } else if (key == "envelope") {
        // Attack, decay, sustain and release in that order, none negative; a sustain above 1 is
        // caught in Finish.
        ExpectCount(words, 5);
        Layer(key).Envelope = {Positive(words[1]), Positive(words[2]), Positive(words[3]),
                               Positive(words[4])};
    } else if (const auto kind = FilterKinds.find(key); kind != FilterKinds.end()) {
        // Q starts at 0.707 for each filter unless the line gives 'q'.
        TFilterSpec filter{kind->second, {}, 0.707};
        filter.Cutoff = ParseGlide(words, &filter.Q);
        Layer(key).Filters.push_back(filter);
    } else {
        // False rather than an exception, so a caller such as the score reader can try its own
        // keywords.
        return false;
    }
    return true;
}

TRecipe TRecipeBuilder::Finish() const {
    if (Recipe.Rate < 8000 || Recipe.Rate > 96000) {
        throw std::runtime_error("the rate must lie between 8000 and 96000");
    }
    // A length of 0 is the default, so a recipe that never sets the sound's length stops here.
    if (Recipe.Length <= 0) {
        throw std::runtime_error("the sound needs a length");
    }
    if (Recipe.PeakDb > 0) {
        throw std::runtime_error("the peak must not lie above full scale (0 dB)");
    }
    if (Recipe.Layers.empty()) {
        throw std::runtime_error("the sound needs a layer");
    }
    for (const TLayer& layer : Recipe.Layers) {
        const auto fault = [&](const std::string& what) {
            return std::runtime_error("layer '" + layer.Name + "' " + what);
        };
        // Noise may go without a pitch, since a zero step rate gives white noise.
        if (layer.Wave != TWaveform::Noise && layer.Pitch.From <= 0 && layer.Notes.empty()) {
            throw fault("needs a pitch or notes");
        }
        if (!layer.Notes.empty() && layer.Length <= 0) {
            throw fault("with notes needs a length for each note");
        }
        if (layer.Envelope.Sustain > 1) {
            throw fault("has a sustain level above 1");
        }
    }
    // Returns a copy, so the builder stays usable and Finish can be called again.
    return Recipe;
}

TRecipe ParseRecipe(std::string_view text, const std::string& source) {
    TRecipeBuilder builder;
    ForEachLine(text, source, [&](const TWords& words) {
        if (!builder.Apply(words)) {
            throw std::runtime_error("unknown keyword '" + words[0] + "'");
        }
    });
    try {
        return builder.Finish();
    } catch (const std::exception& e) {
        // Finish works on the whole text, so its errors carry only the source name, not a line.
        throw std::runtime_error(source + ": " + e.what());
    }
}
