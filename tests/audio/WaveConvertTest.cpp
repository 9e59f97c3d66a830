/*
 * Checks ConvertWave, which turns a TWave into 16-bit interleaved stereo TPcm at the target rate
 * while keeping the recorded rate in SourceRate. Tests compare exact samples for each PCM layout
 * and measure a resampled 440 Hz sine against the ideal. They also expect ESoundBufferError for
 * unsupported layouts and out-of-range rates.
 */
#include "sprites/sound/WaveConvert.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int Rate = 44100;

struct TFormatCase {
    const char* name;
    int channels;
    int bits;
    std::vector<int> samples;
    // The expected output: interleaved 16-bit left and right samples.
    std::vector<int16_t> stereo;
};

TEST(WaveConvert, EveryPcmLayoutBecomesSixteenBitStereo) {
    // Mono samples are repeated on both sides, and 8-bit values are scaled by 256, so 64 becomes
    // 16384 and 127 becomes 32512.
    const TFormatCase cases[] = {
        {"16-bit mono", 1, 16, {1000, -1000}, {1000, 1000, -1000, -1000}},
        {"16-bit stereo", 2, 16, {1000, -2000, 32767, -32768}, {1000, -2000, 32767, -32768}},
        {"8-bit mono", 1, 8, {64, -128}, {16384, 16384, -32768, -32768}},
        {"8-bit stereo", 2, 8, {127, -1}, {32512, -256}},
    };
    for (const auto& c : cases) {
        const TPcm pcm = ConvertWave(PcmWave(c.channels, c.bits, Rate, c.samples), Rate);
        EXPECT_EQ(pcm.Samples, c.stereo) << c.name;
        // SourceRate keeps the recorded rate, not the target rate.
        EXPECT_EQ(pcm.SourceRate, uint32_t(Rate)) << c.name;
    }
}

TEST(WaveConvert, OtherRatesAreResampledSmoothly) {
    for (const uint32_t from : {8000u, 11025u, 22050u, 32000u, 48000u}) {
        // Half a second of a 440 Hz tone must come out as the same tone at our rate.
        const double hz = 440, amplitude = 20000;
        std::vector<int> samples(from / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int>(
                std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / from)));
        const TPcm pcm = ConvertWave(PcmWave(1, 16, from, samples), Rate);
        EXPECT_EQ(pcm.SourceRate, from);
        // The frame count is n * Rate / from, rounded to nearest: 4000 frames at 8000 Hz give
        // (176400000 + 4000) / 8000 = 22050.
        EXPECT_EQ(pcm.Frames(), (samples.size() * Rate + from / 2) / from) << from;
        // Near its ends the tone fades in and out over a few recorded frames.
        const size_t edge = 20 * Rate / from;
        // Only frames more than edge from either end are measured; edge is 20 recorded frames in
        // output frames, 110 at 8000 Hz.
        double worst = 0;
        for (size_t i = edge; i + edge < pcm.Frames(); ++i) {
            const double ideal = amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / Rate);
            worst = std::max(worst, std::abs(pcm.Samples[i * 2] - ideal));
            // A mono source resampled must still give equal left and right samples.
            ASSERT_EQ(pcm.Samples[i * 2], pcm.Samples[i * 2 + 1]);
        }
        EXPECT_LT(worst, amplitude * 0.001) << from; // -60 dB
    }
}

TEST(WaveConvert, AnEmptyWaveIsSilence) {
    // An empty wave converts to zero frames rather than throwing.
    EXPECT_EQ(ConvertWave(TWave{}, Rate).Frames(), 0u);
}

TEST(WaveConvert, OtherFormatsAreRefused) {
    TWave float32 = PcmWave(1, 16, Rate, {0});
    float32.Format[0] = 3;
    // 24-bit samples, three channels, a zero rate and a format code of 3 are each expected to
    // throw ESoundBufferError.
    const TWave refused[] = {PcmWave(1, 24, Rate, {0}), PcmWave(3, 16, Rate, {0, 0, 0}),
                             PcmWave(1, 16, 0, {0}), float32};
    for (const TWave& wave : refused)
        EXPECT_THROW(ConvertWave(wave, Rate), ESoundBufferError);
}

TEST(WaveConvert, RatesNoRecordingUsesAreRefusedBeforeResampling) {
    // A hundred bytes at 1 Hz would otherwise become 100 s of sound, millions of frames.
    const std::vector<int> samples(100);
    // Both bounds are inclusive: MinWaveRate and MaxWaveRate convert, while one step outside them,
    // 1 and UINT32_MAX throw.
    for (const uint32_t rate : {1u, MinWaveRate - 1, MaxWaveRate + 1, UINT32_MAX})
        EXPECT_THROW(ConvertWave(PcmWave(1, 8, rate, samples), Rate), ESoundBufferError) << rate;
    for (const uint32_t rate : {MinWaveRate, MaxWaveRate}) {
        const TPcm pcm = ConvertWave(PcmWave(1, 8, rate, samples), Rate);
        EXPECT_EQ(pcm.SourceRate, rate);
        EXPECT_EQ(pcm.Frames(), (samples.size() * Rate + rate / 2) / rate) << rate;
    }
}

} // namespace
