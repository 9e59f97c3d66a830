/*
 * Checks the sound synthesizer through its text recipes: ParseRecipe turns recipe text into a
 * TRecipe, RenderRecipe turns that into samples, and the helpers here measure those samples for
 * peak, silent ends, offset, energy and the loop seam. EnvelopeLevel is checked on its own, with a
 * level in time and a length. Parser errors are checked by the start of their message, which
 * begins with the name passed to ParseRecipe and, for a fault on one line, that line's number.
 */
#include "tools/sfx/Synth.h"
#include "tools/sfx/Envelope.h"
#include "tools/sfx/RecipeParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Largest absolute sample, so a deep trough counts as much as a high crest; an empty vector gives
// 0.
double Peak(const std::vector<double>& samples) {
    double peak = 0;
    for (double x : samples) {
        peak = std::max(peak, std::abs(x));
    }
    return peak;
}

TEST(Synth, EnvelopeFallsToSilenceWhenTheLayerEnds) {
    const TEnvelope envelope{0.01, 0.05, 0.6, 0.1};
    // With this envelope and a layer length of 0.5 s (the third argument), the level is 1 at 0.01
    // s and 0.6 at 0.2 s. It is within 1e-6 of 0 a microsecond before the end, so the fall has no
    // step there, and exactly 0 at the end.
    EXPECT_NEAR(EnvelopeLevel(envelope, 0.01, 0.5), 1.0, 1e-9);
    EXPECT_NEAR(EnvelopeLevel(envelope, 0.2, 0.5), 0.6, 1e-9);
    EXPECT_NEAR(EnvelopeLevel(envelope, 0.5 - 1e-6, 0.5), 0.0, 1e-6);
    EXPECT_EQ(EnvelopeLevel(envelope, 0.5, 0.5), 0.0);
}

// Every kind of layer comes out at its peak, starts and ends in silence and has no offset.
TEST(Synth, SoundsPeakBelowFullScaleAndEndSilent) {
    // Between them the recipes use every wave kind, a pitch sweep, notes, drive, four filter kinds
    // and two layers. The last recipe sets no peak, so the parser's default PeakDb is what gets
    // checked for it.
    const char* recipes[] = {
        "length 0.2\npeak -1\nlayer a\nwave saw\npitch 3000 -> 200\nresonant 4000 q 4\n",
        "length 0.3\npeak -3\nlayer a\nwave noise\nbandpass 900 -> 200 q 2\ndrive 12\n"
        "layer b\nwave square\nduty 0.2\nnotes 0:C-5 0.1:E-5\nlength 0.1\n",
        "length 0.1\npeak -6\nlayer a\nwave triangle\npitch A-2\nhighpass 500\n",
        "length 0.2\nlayer a\nwave sine\npitch 90 -> 30 in 0.05\n"
        "layer b\nwave noise\npitch 800\nlowpass 300\n",
    };
    for (const char* text : recipes) {
        SCOPED_TRACE(text);
        const TRecipe recipe = ParseRecipe(text, "test");
        const std::vector<double> sound = RenderRecipe(recipe);
        // ASSERT rather than EXPECT, so that front() and back() below never run on a vector of the
        // wrong size.
        ASSERT_EQ(sound.size(), static_cast<size_t>(SampleCount(recipe)));
        // PeakDb turned to amplitude: -1 dB gives 10^(-1/20) ≈ 0.891 and -6 dB gives ≈ 0.501,
        // matched to within 1e-9.
        EXPECT_NEAR(Peak(sound), std::pow(10.0, recipe.PeakDb / 20), 1e-9);
        EXPECT_EQ(sound.front(), 0.0);
        EXPECT_EQ(sound.back(), 0.0);
        double sum = 0;
        for (double x : sound) {
            sum += x;
        }
        // The mean sample must stay under 1 % of full scale; this is the offset check.
        EXPECT_LT(std::abs(sum / static_cast<double>(sound.size())), 0.01);
    }
}

double Rms(const std::vector<double>& samples) {
    double sum = 0;
    for (double x : samples) {
        sum += x * x;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Driving a layer rounds off its loudest moments, so at the same peak it carries more energy;
// without a drive the layer is left as it was.
TEST(Synth, DriveBringsALayerCloserToItsPeak) {
    const std::string burst = "length 0.2\npeak -1\nlayer a\nwave noise\n"
                              "envelope 0.001 0.1 0 0.05\nbandpass 3000 q 0.9\n";
    const std::vector<double> clean = RenderRecipe(ParseRecipe(burst, "test"));
    // Both renders are compared with ==, so drive 0 must leave every sample bit for bit as it was.
    EXPECT_EQ(RenderRecipe(ParseRecipe(burst + "drive 0\n", "test")), clean);
    double previous = Rms(clean);
    for (const char* drive : {"drive 6\n", "drive 14\n"}) {
        SCOPED_TRACE(drive);
        const std::vector<double> driven = RenderRecipe(ParseRecipe(burst + drive, "test"));
        EXPECT_NEAR(Peak(driven), Peak(clean), 1e-9);
        // Each step must lift RMS by more than a quarter over the one before it, from clean to
        // drive 6 and then from drive 6 to drive 14. Meanwhile the peak stays within 1e-9 of the
        // clean one.
        EXPECT_GT(Rms(driven), previous * 1.25);
        previous = Rms(driven);
    }
}

// Jumping from the end back to the loop start must be no bigger a step than any in the loop.
TEST(Synth, LoopedSoundsJoinWithoutASeam) {
    const TRecipe recipe = ParseRecipe("length 0.5\nloop 0.2\nlayer a\nwave saw\npitch C-3\n"
                                       "detune 9\nlowpass 900\nlayer b\nwave noise\ngain 0.1\n",
                                       "test");
    const std::vector<double> sound = RenderRecipe(recipe);
    const size_t start = static_cast<size_t>(LoopStartSample(recipe));
    double largest = 0;
    // Largest step between neighbouring samples from the loop start to the end.
    for (size_t i = start; i + 1 < sound.size(); ++i) {
        largest = std::max(largest, std::abs(sound[i + 1] - sound[i]));
    }
    // The step a player makes when it wraps from the last sample back to the loop start.
    EXPECT_LE(std::abs(sound[start] - sound.back()), largest);
}

TEST(Synth, ErrorsNameTheLine) {
    const char* faults[][2] = {
        {"length 0.1\nlayer a\nwave sawtooth\n", "test:3: unknown wave"},
        {"length 0.1\npitch 440\n", "test:2: 'pitch' belongs to a layer"},
        {"length 0.1\nlayer a\nenvelope 0 0.1 0.5\n", "test:3: 'envelope' needs 4"},
        {"length 0.1\nlayer a\nwave sine\n", "test: layer 'a' needs a pitch"},
        {"layer a\nwave noise\n", "test: the sound needs a length"},
        {"length 0.1\nlayer a\nwave noise\ndrive -6\n", "test:4: '-6' must not be negative"},
    };
    // A text that parses without throwing is a failure. rfind(message, 0) == 0 only checks that
    // what() begins with the message, so the text after it may differ. Faults that belong to no
    // single line, such as a missing pitch or length, carry only the name and no line number.
    for (const auto& [text, message] : faults) {
        try {
            ParseRecipe(text, "test");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

} // namespace
