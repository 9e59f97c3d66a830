/*
 * Replays a recorded battle twice, once with only sound effects and once with only music, and
 * checks that the music's mean power sits about 6 dB below that of the effects. Audio is pulled as
 * the run's clock advances, so both runs measure the mix as it would play in real time.
 */
#include "ReplayRun.h"

#include "shell/GameState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A copy of the game folder the build made, with its real sounds and tunes.
struct TRealGameFolder : TGameFolder {
    TRealGameFolder() : TGameFolder({}) {
        // The real data and sound files are needed because the measurement depends on the actual
        // samples.
        for (const char* file :
             {"Data/MData.dxg", "Data/GData.dxg", "Sound/GSnd.dxg", "Sound/1.xm", "Sound/2.xm"})
            fs::copy_file(std::string(BRONTOVAR_GAME_DIR "/") + file, Path + file);
    }
};

// Mean power of the played frames from `from` on, one run with only the effects on and one with
// only the music.
double PowerOfBattle(const TReplay& replay, const std::string& folder, bool music, int from,
                     int to) {
    TReplayRun run(replay.Seed, folder);
    G.Config.Sound = !music;
    G.Config.Music = music;
    run.Start();
    const int rate = run.Game.Platform.audioRate();
    uint64_t pulledFrames = 0;
    const uint32_t startMs = run.Game.Platform.milliseconds();
    double sum = 0;
    uint64_t counted = 0;
    ReplayUntil(run, replay, to, [&] {
        // The audio due so far by the platform clock, e.g. 20 ms at 44100 Hz gives 882; only the
        // part not yet pulled is taken, so each step pulls just what has built up since the last.
        const uint64_t due = uint64_t(run.Game.Platform.milliseconds() - startMs) * rate / 1000;
        const auto samples = run.Game.Platform.pullAudio(due - pulledFrames);
        pulledFrames = due;
        // Frames before from are still pulled, to keep the pulls in step with the clock, but their
        // samples are not counted.
        if (run.Frame < from)
            return;
        for (const int16_t s : samples)
            sum += double(s) * s;
        counted += samples.size();
    });
    return counted ? sum / double(counted) : 0;
}

TEST(BattleMix, MusicSitsUnderTheEffectsOfABusyBattle) {
    std::ifstream file(std::string(BRONTOVAR_REPLAY_DIR) + "/reaches-level-7.txt");
    const TReplay replay = ReadReplay(file);
    const TRealGameFolder folder;
    const int from = 500, to = 3000;
    const double effects = PowerOfBattle(replay, folder.Path, false, from, to);
    const double music = PowerOfBattle(replay, folder.Path, true, from, to);
    // The ratio of mean powers in decibels; the dBFS figures below divide by 32768 squared, full
    // scale for 16-bit samples.
    const double under = 10 * std::log10(effects / music);
    std::printf("effects %.1f dBFS, music %.1f dBFS, music %.1f dB under\n",
                10 * std::log10(effects / 32768.0 / 32768.0),
                10 * std::log10(music / 32768.0 / 32768.0), under);
    EXPECT_NEAR(under, 6.0, 2.0);
}

} // namespace
