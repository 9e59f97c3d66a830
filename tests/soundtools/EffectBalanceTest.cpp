#include "tools/sfx/Filter.h"
#include "tools/sfx/LineReader.h"
#include "tools/sfx/RecipeParser.h"
#include "tools/sfx/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct TEffect {
    std::vector<double> Samples;
    int Rate = 0;
};

TEffect Render(const std::string& name) {
    const std::string path = std::string(SOUND_RECIPE_DIR) + "/" + name + ".txt";
    const TRecipe recipe = ParseRecipe(ReadTextFile(path), path);
    return {RenderRecipe(recipe), recipe.Rate};
}

// The part of a sound between two frequencies (0: no bound), through four one-pole stages on
// each side: about 24 dB an octave, like the roll-off of a small speaker. The stages sit apart
// from the edges so that the whole falls 3 dB at each edge.
std::vector<double> Band(const TEffect& e, double above, double below) {
    constexpr int Stages = 4;
    const double spread = std::sqrt(std::exp2(1.0 / Stages) - 1);
    std::vector<double> out = e.Samples;
    for (int stage = 0; stage < Stages; ++stage) {
        TFilter high(TFilterKind::HighPass, 0, e.Rate);
        TFilter low(TFilterKind::LowPass, 0, e.Rate);
        for (double& x : out) {
            x = above > 0 ? high.Process(x, above * spread) : x;
            x = below > 0 ? low.Process(x, below / spread) : x;
        }
    }
    return out;
}

double Db(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

// RMS level of samples [from, to) seconds, in dB below full scale.
double LevelDb(const std::vector<double>& s, int rate, double from, double to) {
    const auto first = static_cast<size_t>(from * rate);
    const size_t last = std::min(s.size(), static_cast<size_t>(to * rate));
    double sum = 0;
    for (size_t i = first; i < last; ++i) {
        sum += s[i] * s[i];
    }
    return Db(std::sqrt(sum / static_cast<double>(last - first)));
}

// The loudest 0.1 s of a sound (a shorter sound counts as padded with silence), which is
// about how long the ear takes to judge a short sound's loudness.
double LoudestDb(const std::vector<double>& s, int rate) {
    const auto window = static_cast<size_t>(0.1 * rate);
    std::vector<double> padded = s;
    padded.resize(s.size() + window);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < padded.size(); ++i) {
        sum += padded[i] * padded[i] - (i >= window ? padded[i - window] * padded[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return Db(std::sqrt(loudest / static_cast<double>(window)));
}

// Laptop speakers play almost nothing below 300 Hz; a gunshot must still be as loud there as
// the menu blip, not a thump they cannot play.
TEST(Effects, ShotIsAsLoudAsTheBlipOnSmallSpeakers) {
    const TEffect beep = Render("Beep");
    const TEffect shot = Render("Shot");
    EXPECT_NEAR(LoudestDb(Band(shot, 300, 0), shot.Rate), LoudestDb(Band(beep, 300, 0), beep.Rate),
                3.0);
}

// The high band that makes an explosion crackle and a rocket hiss: audible beside the body of
// the sound over the given span, yet under it.
TEST(Effects, CrackleAndHissSitAudiblyUnderTheBody) {
    struct Case {
        const char* Name;
        double From, To;              // the span measured, in seconds
        double HighFrom, HighTo;      // the high band in Hz (0: up to the top)
        double BodyBelow;             // the body lies below this, in Hz
        double LeastUnder, MostUnder; // how far the high band lies under the body, in dB
    };
    for (const Case c : {Case{"Explod", 0.1, 0.9, 1000, 6000, 1000, 4, 15},
                         Case{"Roket", 0.1, 0.45, 3000, 0, 2000, 3, 12}}) {
        SCOPED_TRACE(c.Name);
        const TEffect e = Render(c.Name);
        const double high = LevelDb(Band(e, c.HighFrom, c.HighTo), e.Rate, c.From, c.To);
        const double body = LevelDb(Band(e, 0, c.BodyBelow), e.Rate, c.From, c.To);
        EXPECT_GE(body - high, c.LeastUnder);
        EXPECT_LE(body - high, c.MostUnder);
    }
}

} // namespace
