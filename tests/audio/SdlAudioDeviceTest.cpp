/*
 * Tests SdlAudioDevice under SDL's dummy driver, so no hardware is needed. A counting source shows
 * that open starts a thread pulling frames and that close stops it. A failed open returns false
 * without pulling anything. A stress test runs TSoundMixer as the device's source while the test
 * thread keeps creating, playing and releasing voices.
 */
#include "platform/audio/SdlAudioDevice.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sprites/sound/SoundMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

class TCountingSource : public platform::AudioSource {
  public:
    std::atomic<size_t> Frames{0};
    // Frames are stereo, so count frames mean count * 2 samples. Frames is atomic because the
    // device thread calls render while the test thread reads the count.
    void render(int16_t* frames, size_t count) override {
        std::fill_n(frames, count * 2, int16_t{0});
        Frames += count;
    }
};

// Polls every 10 ms, up to 300 times, so it gives up after about three seconds.
bool WaitFor(const std::atomic<size_t>& frames, size_t atLeast) {
    for (int i = 0; i < 300 && frames < atLeast; ++i)
        std::this_thread::sleep_for(10ms);
    return frames >= atLeast;
}

TEST(SdlAudioDevice, PullsFromItsSourceUntilClosed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlAudioDevice device;
    TCountingSource source;
    ASSERT_TRUE(device.open(44100, source));
    EXPECT_TRUE(WaitFor(source.Frames, 4096));
    // The count read after close must stay the same over the next 100 ms, showing that no pull
    // happens after close returns.
    device.close();
    const size_t pulled = source.Frames;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(source.Frames, pulled);
}

TEST(SdlAudioDevice, NoUsableDeviceIsNoErrorJustFalse) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SdlAudioDevice device;
    TCountingSource source;
    EXPECT_FALSE(device.open(44100, source));
    device.close();
    EXPECT_EQ(source.Frames, 0u);
}

// The game thread keeps making, playing and dropping voices while the device thread mixes them;
// the sanitizers watch for a buffer used after it was dropped.
TEST(SdlAudioDevice, TheGameThreadAndTheDeviceThreadShareTheMixerSafely) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::HeadlessPlatform headless; // for its music player
    TSoundMixer mixer(44100, headless.music());
    platform::SdlAudioDevice device;
    ASSERT_TRUE(device.open(44100, mixer));
    const auto until = std::chrono::steady_clock::now() + 500ms;
    int rounds = 0;
    while (std::chrono::steady_clock::now() < until) {
        auto pcm = std::make_shared<TPcm>();
        pcm->SourceRate = 22050;
        // Each buffer holds 200 to 499 stereo frames, varying by round, so the device thread sees
        // buffers of many lengths.
        pcm->Samples.assign(static_cast<size_t>(200 + rounds % 300) * 2, int16_t(rounds));
        const auto voice = mixer.CreateVoice(std::move(pcm));
        ASSERT_GE(voice, 0);
        // The duplicate gets its own frequency and is played and released alongside the original
        // voice, then both are released within the same round.
        const auto copy = mixer.Duplicate(voice);
        mixer.SetFrequency(copy, 11025 + rounds);
        mixer.Play(voice, rounds % 2 == 0);
        mixer.Play(copy, false);
        std::this_thread::sleep_for(1ms);
        static_cast<void>(mixer.Playing(copy)); // reads what the device thread writes back
        mixer.Release(copy);
        mixer.Release(voice);
        ++rounds;
    }
    device.close();
    // More than 50 rounds in 500 ms shows the game thread was not blocked for long by the device
    // thread.
    EXPECT_GT(rounds, 50);
}

} // namespace
