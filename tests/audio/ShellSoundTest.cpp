/*
 * Tests the shell's sound and music against a TGameDriver, whose platform records message boxes
 * and hands out the mixed audio on demand. The tests start the game under different conditions:
 * with no device, without song files, or without the sound archive. Each then checks the shared
 * game state G, the wave list on Form1, and the loudness of the mixed output.
 */
#include "shell/GameState.h"
#include "shell/Sound.h"
#include "sprites/archive/ArchiveError.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (const int16_t s : samples)
        sum += double(s) * s;
    // The result is the root mean square: for samples 3 and -4 it is sqrt((9 + 16) / 2) ≈ 3.54.
    return std::sqrt(sum / double(samples.size()));
}

// A quarter of a second of what the device plays.
double Loudness(TGameDriver& game) {
    return Rms(game.Platform.pullAudio(11025));
}

TEST(ShellSound, StartUpPlaysTheMenuSongAndQuietensBeep) {
    TGameDriver game;
    EXPECT_TRUE(game.Platform.messageBoxes().empty());
    EXPECT_TRUE(Form1->DXSound1.Initialized());
    EXPECT_NE(G.SongHandle, 0);
    EXPECT_TRUE(G.Config.Music);
    EXPECT_EQ(Form1->DXWaveList1.Items.Count(), 8);
    // -800 is the volume Beep is set to at start-up.
    EXPECT_EQ(Form1->DXWaveList1.Items.Find("Beep").Volume(), -800);
    EXPECT_GT(Loudness(game), 1000); // the music comes out of the same device as the effects
}

TEST(ShellSound, WithoutASoundDeviceTheGameStartsSilentlyAndEffectsDoNothing) {
    // The third argument turns off the sound device. Effects must then do nothing, while the music
    // state and Beep's volume are still set up.
    TGameDriver game(1, std::nullopt, false);
    EXPECT_TRUE(game.Platform.messageBoxes().empty());
    EXPECT_FALSE(Form1->DXSound1.Initialized());
    EXPECT_NE(G.SongHandle, 0);
    EXPECT_TRUE(G.Config.Music);
    EXPECT_EQ(Form1->DXWaveList1.Items.Find("Beep").Volume(), -800);
    PlaySound("Shot");
    StopAllSounds();
    EXPECT_EQ(G.MenuIndex, 1);
}

// Without either song the start-up reports one English message box, turns music off and clears the
// song handle, yet still reaches the menu. The output stays silent.
TEST(ShellSound, AMissingSongIsReportedAndTurnsTheMusicOff) {
    const TGameFolder folder;
    folder.Remove(MenuSong);
    folder.Remove(GameSong);
    TGameDriver game(1, folder.Path);
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(game.Platform.messageBoxes()[0],
              (std::pair<std::string, std::string>{"Brontovar", "Can't load music."}));
    EXPECT_FALSE(G.Config.Music);
    EXPECT_EQ(G.SongHandle, 0);
    EXPECT_EQ(G.MenuIndex, 1); // the start-up went on
    EXPECT_EQ(Loudness(game), 0);
}

TEST(ShellSound, AMissingSoundArchiveStopsTheStartUpWithTheFileError) {
    const TGameFolder folder;
    folder.Remove("Sound/GSnd.dxg");
    TGameDriver game(1, folder.Path);
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(game.Platform.messageBoxes()[0].second.rfind(
                  "Cannot open file \"" + folder.Path + "Sound/GSnd.dxg\".", 0),
              0u)
        << game.Platform.messageBoxes()[0].second;
    // The sound archive error stops the start-up before the menu, so MenuIndex stays 0. The window
    // still runs frames.
    EXPECT_EQ(G.MenuIndex, 0);
    EXPECT_EQ(game.RunFrames(3), 3); // the window still runs
}

TEST(ShellSound, WithEffectsOffNothingIsLookedUp) {
    TGameDriver game;
    G.Config.Sound = false;
    EXPECT_NO_THROW(PlaySoundIfOn("Missing"));
    G.Config.Sound = true;
    // With effects off, the name is never looked up. With effects on, the missing name raises
    // EWaveCollectionError.
    EXPECT_THROW(PlaySoundIfOn("Missing"), EWaveCollectionError);
}

TEST(ShellSound, PlaySoundPlaysTheEffectOnceAndStopAllSoundsSilencesIt) {
    TGameDriver game;
    SwitchMusic(false);
    EXPECT_EQ(Loudness(game), 0);
    PlaySound("shot");
    const auto start = game.Platform.pullAudio(100);
    // Samples are interleaved stereo, so index 2 is the left sample of the second frame. Lookup
    // ignores case, since "shot" finds "Shot".
    EXPECT_EQ(start[0], 0);                                 // sin 0
    EXPECT_EQ(start[2], std::lround(4000 * std::sin(0.1))); // as recorded, full volume
    PlaySound("Shot");
    StopAllSounds();
    EXPECT_EQ(Loudness(game), 0);
    PlaySound("Beep");
    // 4000 * sin(0.1) ≈ 399.3. Beep's 0.3981 equals 10^(-800/2000), giving 399.3 * 0.3981 ≈ 159.
    EXPECT_EQ(game.Platform.pullAudio(2)[2], std::lround(4000 * std::sin(0.1) * 0.3981));
}

TEST(ShellSound, MusicOffAndOnPlaysTheSongLoadedLastWithoutLoadingItAgain) {
    const TGameFolder folder;
    TGameDriver game(1, folder.Path);
    StartMusic(folder.Path + GameSong);
    const int gameSong = G.SongHandle;
    SwitchMusic(false);
    EXPECT_FALSE(G.Config.Music);
    EXPECT_EQ(Loudness(game), 0);
    // The song files are removed before music is turned back on. The sound can only return from
    // the song already loaded, and G.SongHandle must stay the same.
    folder.Remove(GameSong);
    folder.Remove(MenuSong);
    SwitchMusic(true);
    EXPECT_TRUE(G.Config.Music);
    EXPECT_EQ(G.SongHandle, gameSong);
    EXPECT_GT(Loudness(game), 1000);
    EXPECT_TRUE(game.Platform.messageBoxes().empty());
}

TEST(ShellSound, MusicOnAfterAFailedLoadTriesTheMenuSongAgain) {
    const TGameFolder folder;
    folder.Remove(MenuSong);
    folder.Remove(GameSong);
    TGameDriver game(1, folder.Path);
    ASSERT_EQ(G.SongHandle, 0);
    SwitchMusic(true);
    // A failed load from the toggle shows a different message from the start-up one. After the
    // menu song is copied back, the next toggle loads it, and no new message box appears.
    EXPECT_EQ(game.Platform.messageBoxes().back().second, "Не могу загрузить музыку");
    EXPECT_FALSE(G.Config.Music);
    EXPECT_EQ(G.SongHandle, 0);

    folder.Copy(MenuSong);
    SwitchMusic(true);
    EXPECT_TRUE(G.Config.Music);
    EXPECT_NE(G.SongHandle, 0);
    EXPECT_GT(Loudness(game), 1000);
    EXPECT_EQ(game.Platform.messageBoxes().size(), 2u);
}

} // namespace
