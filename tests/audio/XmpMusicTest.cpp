#include "platform/music/XmpMusic.h"
#include "tests/support/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Rate = 44100;

// The tiny test song: a tone for 0.48 s, silence until 0.96 s, then again from the start.
struct TXmpMusicTest : testing::Test {
    std::unique_ptr<platform::Music> Music = platform::createXmpMusic();
    const std::string MenuSong = TestGameFolder() + "Sound/1.xm";
    const std::string GameSong = TestGameFolder() + "Sound/2.xm";

    std::vector<int16_t> Render(double seconds) {
        std::vector<int16_t> out(static_cast<size_t>(seconds * Rate) * 2);
        // In device-sized pieces, as the mixer asks.
        for (size_t at = 0; at < out.size(); at += 1024)
            Music->renderMusic(out.data() + at, std::min<size_t>(512, (out.size() - at) / 2), Rate);
        return out;
    }
};

double Rms(const std::vector<int16_t>& samples, double from, double to) {
    double sum = 0;
    const size_t first = static_cast<size_t>(from * Rate) * 2,
                 last = static_cast<size_t>(to * Rate) * 2;
    for (size_t i = first; i < last; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(last - first));
}

TEST_F(TXmpMusicTest, LoadsGiveHandlesAndFailuresGiveZero) {
    const int menu = Music->SongLoadFromFile(MenuSong);
    const int game = Music->SongLoadFromFile(GameSong);
    EXPECT_NE(menu, 0);
    EXPECT_NE(game, 0);
    EXPECT_NE(menu, game);
    EXPECT_EQ(Music->SongLoadFromFile(MenuSong), menu); // the same file is not loaded twice
    EXPECT_EQ(Music->SongLoadFromFile(TestGameFolder() + "Sound/3.xm"), 0);
    EXPECT_EQ(Music->SongLoadFromFile(TestGameFolder() + "Sound/GSnd.dxg"), 0); // not a song
    EXPECT_EQ(Music->SongLoadFromFile(TestGameFolder()), 0);
}

TEST_F(TXmpMusicTest, ASongPlaysAndStartsAgainAtItsEnd) {
    EXPECT_EQ(Rms(Render(0.2), 0, 0.2), 0); // nothing plays yet
    Music->SongPlay(Music->SongLoadFromFile(MenuSong));
    const auto out = Render(2.5);
    EXPECT_GT(Rms(out, 0.05, 0.4), 1000);
    EXPECT_LT(Rms(out, 0.55, 0.9), 50);
    EXPECT_GT(Rms(out, 1.0, 1.4), 1000); // second time round
    EXPECT_LT(Rms(out, 1.5, 1.85), 50);
    EXPECT_GT(Rms(out, 1.95, 2.35), 1000); // third
}

TEST_F(TXmpMusicTest, StopSilencesOnlyThePlayingSongAndPlayStartsItAfresh) {
    const int menu = Music->SongLoadFromFile(MenuSong);
    const int game = Music->SongLoadFromFile(GameSong);
    Music->SongPlay(menu);
    Render(0.6); // into the silent half
    Music->SongStop(game);
    EXPECT_LT(Rms(Render(0.2), 0, 0.2), 50); // still the menu song's silent half
    Music->SongPlay(menu);
    EXPECT_GT(Rms(Render(0.3), 0.05, 0.3), 1000); // from its start again
    Music->SongStop(menu);
    EXPECT_EQ(Rms(Render(0.5), 0, 0.5), 0);
    Music->SongStop(0);
    Music->SongPlay(0);
    EXPECT_EQ(Rms(Render(0.1), 0, 0.1), 0);
}

TEST_F(TXmpMusicTest, AnotherSongTakesOver) {
    Music->SongPlay(Music->SongLoadFromFile(MenuSong));
    Render(0.6);
    Music->SongPlay(Music->SongLoadFromFile(GameSong));
    EXPECT_GT(Rms(Render(0.3), 0.05, 0.3), 1000);
}

} // namespace
