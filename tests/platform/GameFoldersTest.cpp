#include "platform/files/GameFolders.h"
#include "tests/server/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::FolderFacts;
using platform::GameFolders;

TEST(GameFolders, PortableGamesKeepEverythingBesideTheProgramInstalledOnesUseThePlayersFolder) {
    const std::string program = "/opt/bv/";
    const std::string installed = "/usr/share/games/brontovar/";
    struct Case {
        const char* what;
        bool programHasData, programWritable, installedHasData;
        std::optional<std::string> xdgDataHome, home;
        GameFolders expected;
    };
    const Case cases[] = {
        {"portable, writable", true, true, true, "/x", "/home/p", {program, program, ""}},
        {"portable on a read-only disk",
         true,
         false,
         false,
         "/x",
         "/home/p",
         {program, "/x/brontovar/", program}},
        {"installed", false, false, true, "/x/", "/home/p", {installed, "/x/brontovar/", ""}},
        // A prefix the player owns is still an installed game: no settings among the programs.
        {"installed under the player's prefix",
         false,
         true,
         true,
         std::nullopt,
         "/home/p",
         {installed, "/home/p/.local/share/brontovar/", ""}},
        {"empty data home",
         false,
         false,
         true,
         "",
         "/home/p/",
         {installed, "/home/p/.local/share/brontovar/", ""}},
        {"relative data home",
         false,
         false,
         true,
         "rel",
         "/home/p",
         {installed, "/home/p/.local/share/brontovar/", ""}},
        // Nowhere to keep them: the program's folder, whose refusal the player is then shown.
        {"no home at all",
         false,
         false,
         true,
         std::nullopt,
         std::nullopt,
         {installed, program, ""}},
        {"read-only, relative home", true, false, false, std::nullopt, "p", {program, program, ""}},
        // Missing data is reported where a portable game keeps it.
        {"no data anywhere", false, false, false, "/x", "/home/p", {program, program, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FolderFacts facts{
            program,       installed, c.programHasData, c.programWritable, c.installedHasData,
            c.xdgDataHome, c.home};
        EXPECT_EQ(platform::chooseGameFolders(facts), c.expected);
    }
}

// The data folder is found by the path from the program's folder that the install rules laid.
TEST(GameFolders, TheInstalledDataLiesWhereTheInstallRulesPutIt) {
    EXPECT_EQ(platform::installedDataFolder(BRONTOVAR_TEST_INSTALLED_BIN "/"),
              BRONTOVAR_TEST_INSTALLED_DATA "/");
    // The whole tree moved elsewhere, as an unpacked package or a relocated prefix.
    EXPECT_EQ(platform::installedDataFolder("/elsewhere" BRONTOVAR_TEST_INSTALLED_BIN "/"),
              "/elsewhere" BRONTOVAR_TEST_INSTALLED_DATA "/");
}

class GameFoldersDisk : public ::testing::Test {
  protected:
    TempFolder Folder;
    const fs::path& Root = Folder.Path;
};

TEST_F(GameFoldersDisk, MakingFoldersMakesTheMissingOnesForTheUserAlone) {
    const fs::path folder = Root / "share" / "brontovar";
    EXPECT_FALSE(platform::makeFolders(folder.string() + "/"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(Root / "share").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(platform::makeFolders(folder.string())); // already there
    std::ofstream(Root / "file") << "x";
    EXPECT_EQ(platform::makeFolders((Root / "file" / "brontovar").string()),
              std::make_error_code(std::errc::not_a_directory));
}

} // namespace
