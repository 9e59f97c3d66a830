#include "platform/music/XmpMusic.h"
#include "tools/xm/InstrumentSampler.h"
#include "tools/xm/ScoreParser.h"
#include "tools/xm/XmWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

constexpr int Rate = 44100;

// Renders the module the way the game plays it: through libxmp, repeating at the end.
std::vector<int16_t> Play(const std::filesystem::path& file, double seconds) {
    const auto music = platform::createXmpMusic();
    const int song = music->SongLoadFromFile(file.string());
    EXPECT_NE(song, 0) << file;
    music->SongPlay(song);
    std::vector<int16_t> frames(static_cast<size_t>(seconds * Rate) * 2);
    music->renderMusic(frames.data(), frames.size() / 2, Rate);
    return frames;
}

int Peak(const std::vector<int16_t>& frames, double from, double to) {
    int peak = 0;
    for (size_t i = static_cast<size_t>(from * Rate) * 2; i < static_cast<size_t>(to * Rate) * 2;
         ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(frames[i])));
    }
    return peak;
}

// One pattern of three rows at 0.32 s a row: a sine A-4 that dies away within 0.4 seconds.
constexpr const char* Score = R"(
speed 16
bpm 125
channels 2
instrument 1 Sine
rate 22050
length 0.3
loop 0.1
root A-4
layer tone
wave sine
pitch A-4
volume-envelope 0:64 10:64 20:0
end
track tone
A-4 01 64
.
.
end
track rest
.
end
pattern only 3 tone rest
order only
)";

// The frequency of the first 0.2 s on the left, from its zero crossings.
double Pitch(const std::vector<int16_t>& frames) {
    int crossings = 0;
    for (size_t i = 2; i < static_cast<size_t>(0.2 * Rate) * 2; i += 2) {
        crossings += (frames[i - 2] < 0) != (frames[i] < 0) ? 1 : 0;
    }
    return crossings / 2 / 0.2;
}

// Composes a score as xmcompose does and plays it for `seconds`.
std::vector<int16_t> ComposeAndPlay(const std::string& text, double seconds) {
    TScore score = ParseScore(text, "test");
    for (const TScoreInstrument& instrument : score.Instruments) {
        score.Module.Instruments.push_back(SampleInstrument(instrument));
    }
    const auto xm = EncodeXm(score.Module);
    const auto file = std::filesystem::temp_directory_path() /
                      ("brontovar_xm_test_" +
                       std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".xm");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(xm.data()), static_cast<long>(xm.size()));
    std::vector<int16_t> frames = Play(file, seconds);
    std::filesystem::remove(file);
    return frames;
}

TEST(XmModule, WrittenModulePlaysInTuneAndRepeats) {
    const std::vector<int16_t> frames = ComposeAndPlay(Score, 2.4);

    // The note sounds, has died away before the end, and sounds again on each repeat.
    EXPECT_GT(Peak(frames, 0.0, 0.2), 1000);
    EXPECT_LT(Peak(frames, 0.5, 0.9), 50);
    EXPECT_GT(Peak(frames, 1.0, 1.2), 1000);
    EXPECT_GT(Peak(frames, 1.95, 2.15), 1000);

    EXPECT_NEAR(Pitch(frames), 440.0, 10.0);
}

TEST(XmModule, APatternMovesATrackBySemitones) {
    for (const auto& [shift, pitch] : {std::pair{"+12", 880.0}, {"-12", 220.0}, {"+0", 440.0}}) {
        std::string score = Score;
        score.replace(score.find("only 3 tone"), 11, std::string("only 3 tone") + shift);
        EXPECT_NEAR(Pitch(ComposeAndPlay(score, 0.3)), pitch, 10.0) << shift;
    }
}

// The tone plays on the first channel; a channel placed apart holds its place on every note.
TEST(XmModule, ChannelPanningPlacesEveryNoteOfTheChannel) {
    struct {
        const char* panning;
        bool left, right;
    } const cases[] = {
        {"", true, true},
        {"panning - -", true, true},
        {"panning 0 255", true, false},
        {"panning 255 -", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panning);
        const std::vector<int16_t> frames =
            ComposeAndPlay(std::string(Score) + c.panning + "\n", 1.2);
        int left = 0, right = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.2 * Rate) * 2; i += 2) {
            left = std::max(left, std::abs(static_cast<int>(frames[i])));
            right = std::max(right, std::abs(static_cast<int>(frames[i + 1])));
        }
        EXPECT_EQ(left > 1000, c.left) << left;
        EXPECT_EQ(right > 1000, c.right) << right;
        EXPECT_EQ(left < 100, !c.left) << left;
        EXPECT_EQ(right < 100, !c.right) << right;
        EXPECT_GT(Peak(frames, 0.96, 1.16), 1000); // and again on the repeat
    }
}

TEST(XmModule, ScoreErrorsNameTheLine) {
    const char* faults[][2] = {
        {"channels 2\ntrack a\nH-4\nend\n", "test:3: 'H-4' is no note"},
        {"channels 2\ntrack a\nC-4 01 70\nend\n", "test:3: '70' lies outside 0..64"},
        {"channels 2\ntrack a\nC-4\nend\npattern p 64 a\n", "test:5: a pattern names a track"},
        {"channels 2\ntrack a\nC-4 02\nend\npattern p 8 a -\norder p\n",
         "test: instrument 2 is played"},
        {"channels 2\npanning 0\n", "test:2: 'panning' places each of the 2 channels"},
        {"channels 2\npanning 0 300\n", "test:2: '300' lies outside 0..255"},
    };
    for (const auto& [text, message] : faults) {
        try {
            ParseScore(text, "test");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

// The game's own tunes: they load, play without clipping, and are still playing after a full
// pass of more than a minute.
TEST(XmModule, GameTunesPlayAndRepeat) {
    for (const char* name : {"1.xm", "2.xm"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> frames = Play(std::filesystem::path(GAME_SOUND_DIR) / name, 95);
        EXPECT_GT(Peak(frames, 0, 10), 3000);
        EXPECT_LT(Peak(frames, 0, 95), 32000);
        EXPECT_GT(Peak(frames, 85, 95), 3000);
    }
}

} // namespace
