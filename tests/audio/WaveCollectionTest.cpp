/*
 * Drives the effect list on a headless platform and checks what the device plays. The fixture
 * joins a TDXSound to the platform and its music, and points the TDXWaveList at it. AddRamp adds
 * items whose frame i holds i, so a summed output reveals each copy's position. Tests cover how
 * Play adds, reuses or rewinds copies under MaxPlayingCount and Looped, how an item's settings
 * reach its copies, lookup by name, and the role of Initialize and Finalize when no device is
 * present.
 */
#include "platform/headless/HeadlessPlatform.h"
#include "sprites/sound/DXWaveList.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// The effect list on a headless device, and what the device plays.
struct TEffectsTest : testing::Test {
    platform::HeadlessPlatform Platform;
    // The list plays its items through this sound object once SetDXSound has been called in the
    // constructor.
    TDXSound Sound{Platform, Platform.music()};
    TDXWaveList List;

    TEffectsTest() { List.SetDXSound(&Sound); }

    // Frame i holds i: a copy's sound tells how far it has played.
    TWaveCollectionItem& AddRamp(const std::string& name, int frames, int maxPlaying = 0,
                                 bool looped = false) {
        // Filled with 0, 1, 2 ..., a mono 16-bit wave at the device rate.
        std::vector<int> samples(static_cast<size_t>(frames));
        std::iota(samples.begin(), samples.end(), 0);
        TWaveCollectionItem& item = List.Items.Add(name);
        item.Wave = PcmWave(1, 16, TDXSound::Rate, samples);
        item.MaxPlayingCount = maxPlaying;
        item.Looped = looped;
        // Before the device is up the item is only added; a later Sound.Initialize initializes it,
        // as the last test shows.
        if (Sound.Initialized())
            item.Initialize(Sound.Mixer());
        return item;
    }

    std::vector<int> PullLeft(size_t frames) {
        // pullAudio returns interleaved stereo, so the left samples are at even indices.
        const auto all = Platform.pullAudio(frames);
        std::vector<int> left(frames);
        for (size_t i = 0; i < frames; ++i)
            left[i] = all[i * 2];
        return left;
    }
};

// What `count` frames sound like when copies play at these positions.
std::vector<int> Sum(std::initializer_list<int> positions, size_t count) {
    // A copy at position p adds p+i to frame i, so Sum({100, 0}, 3) is 100, 102, 104, and an empty
    // list is silence.
    std::vector<int> v(count);
    for (size_t i = 0; i < count; ++i)
        for (const int p : positions)
            v[i] += p + static_cast<int>(i);
    return v;
}

// The 5000-frame ramp never ends here. After 100 frames copy one is at 100 and the second Play
// adds copy two at 0. The third Play rewinds copy one while copy two is at 100, and the fourth
// rewinds copy two.
TEST_F(TEffectsTest, WithAMaximumOfTwoTheOldestCopyStartsAgainAndBecomesTheNewest) {
    Sound.Initialize();
    TWaveCollectionItem& shot = AddRamp("Shot", 5000, 2);
    shot.Play();
    EXPECT_EQ(PullLeft(100), Sum({0}, 100));
    shot.Play();
    EXPECT_EQ(PullLeft(100), Sum({100, 0}, 100));
    shot.Play(); // the first copy starts again
    EXPECT_EQ(PullLeft(100), Sum({0, 100}, 100));
    shot.Play(); // now the second one is the oldest
    EXPECT_EQ(PullLeft(100), Sum({100, 0}, 100));
    EXPECT_EQ(shot.CopyCount(), 2);
}

TEST_F(TEffectsTest, WithoutAMaximumEveryOverlapAddsACopyAndFinishedOnesAreReused) {
    Sound.Initialize();
    TWaveCollectionItem& bonus = AddRamp("Bonus", 300);
    // Plays 10 frames apart leave three copies, at 30, 20 and 10 after the next pull. 300 more
    // frames finish all of them, so the next two Plays reuse finished copies and the count stays
    // 3.
    for (int i = 0; i < 3; ++i) {
        bonus.Play();
        PullLeft(10);
    }
    EXPECT_EQ(bonus.CopyCount(), 3);
    EXPECT_EQ(PullLeft(10), Sum({30, 20, 10}, 10));
    PullLeft(300);
    bonus.Play();
    bonus.Play();
    EXPECT_EQ(PullLeft(10), Sum({0, 0}, 10));
    EXPECT_EQ(bonus.CopyCount(), 3);
}

TEST_F(TEffectsTest, ALoopedItemPlaysItsOwnBufferRoundAndRound) {
    Sound.Initialize();
    TWaveCollectionItem& engine = AddRamp("Engine", 100, 0, true);
    engine.Play();
    const auto out = PullLeft(250);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], int(i % 100)) << i;
    engine.Play(); // rewinds, never adds a second voice
    EXPECT_EQ(PullLeft(10), Sum({0}, 10));
    // A looped item plays through its own voice rather than copies, so CopyCount stays 0.
    EXPECT_EQ(engine.CopyCount(), 0);
    engine.Stop();
    EXPECT_EQ(PullLeft(10), Sum({}, 10));
}

TEST_F(TEffectsTest, EveryCopyGetsTheItemsSettings) {
    Sound.Initialize();
    TWaveCollectionItem& beep = AddRamp("Beep", 5000);
    beep.SetVolume(-2000);
    beep.SetPan(10000);
    beep.SetFrequency(TDXSound::Rate * 2);
    beep.Play();
    // A volume of -2000 is a tenth, pan 10000 silences the left side, and double frequency reads
    // frame 2i, so the right sample is 2i/10 rounded.
    const auto out = Platform.pullAudio(10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out[i * 2], 0) << i;
        EXPECT_EQ(out[i * 2 + 1], std::lround(2 * i / 10.0)) << i;
    }
}

TEST_F(TEffectsTest, StopSilencesEveryCopy) {
    Sound.Initialize();
    TWaveCollectionItem& shot = AddRamp("Shot", 5000);
    shot.Play();
    shot.Play();
    PullLeft(10);
    shot.Stop();
    EXPECT_EQ(PullLeft(10), Sum({}, 10));
}

TEST_F(TEffectsTest, NamesAreFoundWithoutRegardToCaseAndAMissingOneIsAnError) {
    AddRamp("Beep", 10);
    TWaveCollectionItem& second = AddRamp("BEEP", 10);
    // Of two names that differ only in case, Find returns the one added later.
    EXPECT_EQ(&List.Items.Find("beep"), &second);
    try {
        List.Items.Find("Shoot");
        FAIL() << "no error";
    } catch (const EWaveCollectionError& e) {
        EXPECT_STREQ(e.what(), "Wave 'Shoot' not found");
    }
}

TEST_F(TEffectsTest, WithoutADeviceNothingPlaysUntilOneComes) {
    Platform.setAudioAvailable(false);
    Sound.Initialize();
    EXPECT_FALSE(Sound.Initialized());
    TWaveCollectionItem& shot = AddRamp("Shot", 100);
    // Without a device the item stays uninitialized, and Play and Stop create no copies.
    EXPECT_FALSE(shot.Initialized());
    shot.Play();
    shot.Stop();
    EXPECT_EQ(shot.CopyCount(), 0);

    Platform.setAudioAvailable(true);
    Sound.Initialize();
    // Initialize after the device appears also initializes items already in the list; Finalize
    // undoes that and closes the audio device.
    EXPECT_TRUE(shot.Initialized());
    shot.Play();
    EXPECT_EQ(PullLeft(5), Sum({0}, 5));

    Sound.Finalize();
    EXPECT_FALSE(shot.Initialized());
    EXPECT_FALSE(Platform.audioOpen());
}

} // namespace
