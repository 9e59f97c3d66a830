/*
 * Checks TSoundMixer by pulling rendered frames and comparing them with exact expected samples.
 * The fixture wires a mixer at 44100 Hz to TLevelMusic, which fills every frame with one
 * adjustable level, so music and voices sum in each output frame. Voices are made from PCM built
 * by Constant or Ramp. A ramp's sample at a frame equals its position, so the output shows how
 * far, and at what step, a voice has played. Each test creates voices, sets volume, pan or
 * frequency, plays, pulls, and where both sides agree reads only the left side through PullLeft.
 */
#include "sprites/sound/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// This is both the mixer's output rate and every fixture's SourceRate, so a voice at its recorded
// frequency advances exactly one source frame per output frame.
constexpr int Rate = 44100;

// Music that is a constant level on both sides.
class TLevelMusic : public platform::Music {
  public:
    // Read on every render call, so a test can change the music level between pulls.
    int16_t Level = 0;
    int SongLoadFromFile(const std::string&) override { return 0; }
    void SongPlay(int) override {}
    void SongStop(int) override {}
    void renderMusic(int16_t* frames, size_t count, int) override {
        // Writes count * 2 samples because frames interleave left and right.
        std::fill_n(frames, count * 2, Level);
    }
};

// Every one of the frames holds the same left and right pair, so any output frame of a playing
// voice can be checked.
std::shared_ptr<const TPcm> Constant(int16_t left, int16_t right, size_t frames) {
    auto pcm = std::make_shared<TPcm>();
    pcm->SourceRate = Rate;
    for (size_t i = 0; i < frames; ++i)
        pcm->Samples.insert(pcm->Samples.end(), {left, right});
    return pcm;
}

// Frame i holds i on both sides.
std::shared_ptr<const TPcm> Ramp(size_t frames) {
    // Ramp values stay exact for the at most 1000 frames these tests use.
    auto pcm = std::make_shared<TPcm>();
    pcm->SourceRate = Rate;
    for (size_t i = 0; i < frames; ++i)
        pcm->Samples.insert(pcm->Samples.end(), {int16_t(i), int16_t(i)});
    return pcm;
}

struct TMixerTest : testing::Test {
    TLevelMusic Music;
    TSoundMixer Mixer{Rate, Music};

    std::vector<int16_t> Pull(size_t frames) {
        // Seeded with 12345 so that a frame the mixer leaves unwritten cannot pass as silence or
        // as a ramp value.
        std::vector<int16_t> out(frames * 2, 12345);
        Mixer.render(out.data(), frames);
        return out;
    }
    std::vector<int16_t> PullLeft(size_t frames) {
        const auto all = Pull(frames);
        std::vector<int16_t> left(frames);
        for (size_t i = 0; i < frames; ++i)
            left[i] = all[i * 2];
        return left;
    }
};

// Series(0, 1, n) is 0, 1, 2 ... and Series(0, 0, n) is n zeros, the expected silence.
std::vector<int16_t> Series(int first, int step, size_t count) {
    std::vector<int16_t> v(count);
    for (size_t i = 0; i < count; ++i)
        v[i] = static_cast<int16_t>(first + step * static_cast<int>(i));
    return v;
}

TEST_F(TMixerTest, NothingPlayingIsSilence) {
    const auto out = Pull(1500); // more than one chunk
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
}

// A volume of -800 scales 10000 by 10^(-8/20) to 3981, and -2000 gives a tenth. A positive pan
// lowers only the left side (600 gives 5012), and a volume of 500 is no louder than 0. A volume of
// -800 with a pan of -2000 leaves the right side at -28 dB, which is 398.
TEST_F(TMixerTest, VolumeAndPanAttenuateInHundredthsOfADecibel) {
    struct {
        int volume, pan;
        int16_t left, right;
    } const cases[] = {
        {0, 0, 10000, 10000},   {-800, 0, 3981, 3981},  {-2000, 0, 1000, 1000},
        {-10000, 0, 0, 0},      {500, 0, 10000, 10000}, {0, 600, 5012, 10000},
        {0, -600, 10000, 5012}, {0, 10000, 0, 10000},   {-800, -2000, 3981, 398},
    };
    for (const auto& c : cases) {
        // A fresh voice for each case, released at the end, so no setting carries over into the
        // next case.
        const auto voice = Mixer.CreateVoice(Constant(10000, 10000, 100));
        Mixer.SetVolume(voice, c.volume);
        Mixer.SetPan(voice, c.pan);
        Mixer.Play(voice, false);
        const auto out = Pull(10);
        EXPECT_EQ(out[0], c.left) << c.volume << " " << c.pan;
        EXPECT_EQ(out[1], c.right) << c.volume << " " << c.pan;
        Mixer.Release(voice);
    }
}

TEST_F(TMixerTest, AOneShotPlaysOnceAndEnds) {
    const auto voice = Mixer.CreateVoice(Ramp(50));
    EXPECT_FALSE(Mixer.Playing(voice));
    Mixer.Play(voice, false);
    EXPECT_TRUE(Mixer.Playing(voice));
    const auto out = PullLeft(80);
    // The ramp's 50 frames come out in order, and the voice then stays silent for the remaining
    // 30.
    EXPECT_EQ(std::vector(out.begin(), out.begin() + 50), Series(0, 1, 50));
    EXPECT_EQ(std::vector(out.begin() + 50, out.end()), Series(0, 0, 30));
    EXPECT_FALSE(Mixer.Playing(voice));
}

TEST_F(TMixerTest, PlayingEndsWithTheLastFrame) {
    const auto voice = Mixer.CreateVoice(Ramp(50));
    Mixer.Play(voice, false);
    // Playing is still true after frame 49 and turns false on the pull that renders frame 50, not
    // one pull later.
    Pull(49);
    EXPECT_TRUE(Mixer.Playing(voice));
    Pull(1);
    EXPECT_FALSE(Mixer.Playing(voice));
}

TEST_F(TMixerTest, PlayAgainStartsFromTheFirstFrame) {
    const auto voice = Mixer.CreateVoice(Ramp(1000));
    Mixer.Play(voice, false);
    EXPECT_EQ(PullLeft(100), Series(0, 1, 100));
    // Play on a voice that is already playing rewinds it rather than letting it continue, and
    // after Stop, Play also starts again from frame 0.
    Mixer.Play(voice, false);
    EXPECT_EQ(PullLeft(100), Series(0, 1, 100));
    Mixer.Stop(voice);
    EXPECT_FALSE(Mixer.Playing(voice));
    EXPECT_EQ(PullLeft(10), Series(0, 0, 10));
    Mixer.Play(voice, false);
    EXPECT_EQ(PullLeft(10), Series(0, 1, 10));
}

TEST_F(TMixerTest, ALoopedVoiceGoesRoundUntilStopped) {
    const auto voice = Mixer.CreateVoice(Ramp(50));
    Mixer.Play(voice, true);
    const auto out = PullLeft(120);
    // Output frame i is ramp frame i mod 50, so the loop wraps with no gap: frames 50 and 100 read
    // 0.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], int16_t(i % 50)) << i;
    EXPECT_TRUE(Mixer.Playing(voice));
    Mixer.Stop(voice);
    EXPECT_EQ(PullLeft(10), Series(0, 0, 10));
}

TEST_F(TMixerTest, FrequencyIsRelativeToTheRecordedRate) {
    const auto voice = Mixer.CreateVoice(Ramp(1000));
    // Twice the recorded rate reads every second source frame (0, 2, 4 ...), and half the rate
    // gives values within 0.5 of i/2. A frequency of 0 restores one source frame per output frame.
    Mixer.SetFrequency(voice, Rate * 2);
    Mixer.Play(voice, false);
    EXPECT_EQ(PullLeft(10), Series(0, 2, 10));
    Mixer.SetFrequency(voice, Rate / 2);
    Mixer.Play(voice, false);
    const auto half = PullLeft(10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(half[i], i / 2.0, 0.5) << i; // halfway frames lie between their neighbours
    Mixer.SetFrequency(voice, 0);
    Mixer.Play(voice, false);
    EXPECT_EQ(PullLeft(10), Series(0, 1, 10));
}

TEST_F(TMixerTest, ADuplicateSharesSamplesAndSettingsButPlaysOnItsOwn) {
    const auto original = Mixer.CreateVoice(Ramp(1000));
    Mixer.SetVolume(original, -2000);
    // The copy keeps the -2000 volume, a tenth of the level. After 100 frames the original is at
    // 100+i while the copy starts at i, so output i is (100+i)/10 + i/10, rounded; at i = 0 that
    // is 10.
    const auto copy = Mixer.Duplicate(original);
    Mixer.Play(original, false);
    Pull(100);
    Mixer.Play(copy, false);
    const auto out = PullLeft(10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(out[i], std::lround((100 + i) / 10.0 + i / 10.0)) << i;
}

TEST_F(TMixerTest, LoudSumsBendBelowFullScaleInsteadOfClipping) {
    // Effect and music levels, the same on both sides.
    const std::pair<int16_t, int16_t> levels[] = {
        {10000, 14000}, {20000, 10000}, {30000, 20000}, {32767, 32767}, {-32768, -32768}};
    // Holds the previous output, so each louder sum can be checked to give a louder result.
    int previous = 0;
    for (const auto& [effect, music] : levels) {
        Music.Level = music;
        const auto voice = Mixer.CreateVoice(Constant(effect, effect, 10));
        Mixer.Play(voice, false);
        // The sums run 24000, 30000, 50000 and 65534, then -65536; that last one must mirror
        // 65534's output to within 1.
        const int sum = effect + music;
        const int out = Pull(1)[0];
        // Sums within the knee pass unchanged; beyond it the output must stay under both the sum
        // and full scale.
        if (std::abs(sum) <= TSoundMixer::LimiterKnee)
            EXPECT_EQ(out, sum);
        else
            EXPECT_LT(std::abs(out), std::min(std::abs(sum), 32767)) << sum;
        if (sum > 0)
            EXPECT_GT(out, previous) << sum; // louder stays louder
        else
            EXPECT_LE(std::abs(out + previous), 1) << sum; // the same bend below zero
        previous = out;
        Mixer.Release(voice);
    }
}

TEST_F(TMixerTest, MusicIsMixedUnderTheEffects) {
    Music.Level = 1000;
    const auto voice = Mixer.CreateVoice(Constant(2000, -3000, 100));
    Mixer.Play(voice, false);
    const auto out = Pull(1);
    // The music level of 1000 adds to each side: 2000 + 1000 and -3000 + 1000.
    EXPECT_EQ(out, (std::vector<int16_t>{3000, -2000}));
}

TEST_F(TMixerTest, VoicesRunOutAndAReleasedOneIsFreeAgain) {
    std::vector<TSoundMixer::TVoice> voices;
    for (int i = 0; i < TSoundMixer::MaxVoices; ++i)
        voices.push_back(Mixer.CreateVoice(Ramp(10)));
    // All MaxVoices creations succeed; one more, by CreateVoice or by Duplicate, returns -1.
    EXPECT_EQ(std::count(voices.begin(), voices.end(), -1), 0);
    EXPECT_EQ(Mixer.CreateVoice(Ramp(10)), -1);
    EXPECT_EQ(Mixer.Duplicate(voices[0]), -1);
    Mixer.Release(voices[7]);
    // Releasing voice 7 frees exactly that slot, so the next creation gets the same handle back.
    EXPECT_EQ(Mixer.CreateVoice(Ramp(10)), voices[7]);
}

} // namespace
