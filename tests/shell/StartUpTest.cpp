/*
 * Starts the game through TGameDriver in prepared folders and checks what start-up does with the
 * settings file and the picture archives: writing the defaults when there is no file, reading a
 * saved one and sorting its table, telling the player when the settings cannot be saved, keeping
 * them in the player's data folder when the game folder is read-only, and reporting a missing or
 * damaged archive while frames still run until a close request ends the program.
 */
#include "shell/ConfigFile.h"
#include "shell/GameState.h"
#include "shell/Settings.h"
#include "sprites/archive/ArchiveFile.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using platform::EventType;

TConfig Defaults() {
    TConfig c;
    SetDefaultConfig(c);
    return c;
}

TEST(StartUp, WithoutSettingsTheDefaultsAreWrittenAndTheMenuPlaysMusic) {
    TGameDriver game;
    // Start-up with no file saves the defaults, byte for byte as EncodeConfig gives them.
    const auto bytes = LoadFileBytes(game.Folder + "Config.cfg");
    const auto expected = EncodeConfig(Defaults());
    EXPECT_EQ(bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
    EXPECT_EQ(G.CurrentScreen, "Menu");
    // A non-zero song handle shows the menu music started, since the defaults switch music on.
    EXPECT_NE(G.SongHandle, 0);
    EXPECT_TRUE(G.Config.Sound);
    EXPECT_TRUE(game.Platform.messageBoxes().empty());
}

TEST(StartUp, TheGameOpensInAWindowAndShowsTheTableSorted) {
    TGameFolder folder;
    TConfig saved = Defaults();
    saved.Windowed = 0;
    saved.Music = 0;
    // The tenth entry gets 500, the highest score, so the sort at start-up must bring it to place
    // 1.
    saved.HiScores[9].Score = 500 ^ ScoreMask;
    const auto bytes = EncodeConfig(saved);
    SaveFileBytes(folder.Path + "Config.cfg", bytes);
    TGameDriver game(1, folder.Path);
    // Windowed 0 in the file is overridden: the game opens in a window.
    EXPECT_EQ(G.Config.Windowed, 1);
    EXPECT_FALSE(game.Platform.fullScreen());
    // Music 0 was saved, so no song is started.
    EXPECT_EQ(G.SongHandle, 0);
    EXPECT_EQ(G.Config.HiScores[0].Score ^ ScoreMask, 500);
    // Only a save writes the sorted table.
    EXPECT_EQ(LoadFileBytes(folder.Path + "Config.cfg"),
              std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// A folder the game may not write to still gives the saved settings, and the player is told.
TEST(StartUp, SettingsThatCannotBeSavedAreReadAndTheMenuStillStarts) {
    TGameFolder folder;
    TConfig saved = Defaults();
    saved.PlayerName.Assign("Wolfhound");
    const auto bytes = EncodeConfig(saved);
    SaveFileBytes(folder.Path + "Config.cfg", bytes);
    std::filesystem::permissions(folder.Path + "Config.cfg",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    // A user who may write even to read-only files passes this check, and the refusal could not be
    // seen.
    if (ConfigSaveProblem(folder.Path + "Config.cfg").empty())
        GTEST_SKIP() << "this user may write to read-only files";
    TGameDriver game(1, folder.Path);
    EXPECT_EQ(G.Config.PlayerName.Str(), "Wolfhound");
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    // The single message names the settings file.
    EXPECT_NE(game.Platform.messageBoxes()[0].second.find("Config.cfg"), std::string::npos);
    EXPECT_EQ(G.CurrentScreen, "Menu");
}

// A game on a read-only disk starts from the settings beside it and from then on keeps them in
// the player's own data folder, which it makes; the file beside the program stays as it was.
TEST(StartUp, AGameInAReadOnlyFolderKeepsItsSettingsInThePlayersFolder) {
    TGameFolder folder, playerData;
    TConfig saved = Defaults();
    saved.PlayerName.Assign("Wolfhound");
    const auto bytes = EncodeConfig(saved);
    SaveFileBytes(folder.Path + "Config.cfg", bytes);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;
    std::filesystem::permissions(folder.Path, readOnly);
    // The old XDG_DATA_HOME is kept, if set, and put back at the end so later tests see the same
    // environment.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> oldDataHome =
        dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    setenv("XDG_DATA_HOME", (playerData.Path + "share").c_str(), 1);
    // Where the settings are expected under the player's data folder.
    const std::string kept = playerData.Path + "share/brontovar/Config.cfg";
    {
        TGameDriver game(1, folder.Path);
        EXPECT_EQ(G.AppDir, folder.Path);
        EXPECT_EQ(G.Config.PlayerName.Str(), "Wolfhound");
        // No message: the game folder is read-only, but saving goes to the player's folder
        // instead.
        EXPECT_TRUE(game.Platform.messageBoxes().empty());
        G.Config.Music = 0;
        EXPECT_TRUE(SaveConfig());
        saved.Music = 0;
        const auto expected = EncodeConfig(saved);
        EXPECT_EQ(LoadFileBytes(kept), std::vector<uint8_t>(expected.begin(), expected.end()));
    }
    {
        TGameDriver game(1, folder.Path); // the player's file comes first now
        EXPECT_EQ(G.Config.Music, 0);
    }
    EXPECT_EQ(LoadFileBytes(folder.Path + "Config.cfg"),
              std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (oldDataHome)
        setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // Write permission is given back so the folder can be removed afterwards.
    std::filesystem::permissions(folder.Path, std::filesystem::perms::owner_all);
}

TEST(StartUp, AMissingOrDamagedPictureArchiveIsReportedAndACloseEndsTheProgram) {
    for (const char* archive : {"Data/MData.dxg", "Data/GData.dxg"}) {
        for (const bool damaged : {false, true}) {
            SCOPED_TRACE(std::string(archive) + (damaged ? " damaged" : " missing"));
            TGameFolder folder;
            // A damaged archive is 100 copies of one byte; a missing one is deleted.
            if (damaged)
                SaveFileBytes(folder.Path + archive, std::vector<uint8_t>(100, 0x55));
            else
                folder.Remove(archive);
            TGameDriver game(1, folder.Path);
            ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
            const std::string& message = game.Platform.messageBoxes()[0].second;
            EXPECT_NE(message.find(folder.Path + archive), std::string::npos) << message;
            // No screen is built when an archive fails, yet frames still run.
            EXPECT_EQ(G.CurrentScreen, "");
            EXPECT_EQ(game.RunFrames(2), 2);
            game.Send(EventType::CloseRequest);
            // After the close request a short wait lets the application end.
            game.RunFor(100);
            EXPECT_TRUE(game.Application.Terminated());
        }
    }
}

} // namespace
