/*
 * Checks that GoToLink opens play.url from the current working folder only when it is a regular
 * file, handing its full path to the headless shell.
 */
#include "online/Links.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/GameFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The link file is looked for where the program was started, not where it lives.
TEST(Links, TheLinkFileOfTheWorkingFolderIsOpenedWhenItIsAFile) {
    const fs::path before = fs::current_path();
    const TGameFolder here({});
    fs::current_path(here.Path);
    platform::HeadlessPlatform shell;
    GoToLink(shell);
    EXPECT_TRUE(shell.opened().empty());
    // A folder of that name is not opened either; it is removed so the file can take its name.
    fs::create_directory("play.url");
    GoToLink(shell);
    EXPECT_TRUE(shell.opened().empty());
    fs::remove("play.url");
    std::ofstream("play.url") << "[InternetShortcut]\n";
    GoToLink(shell);
    ASSERT_EQ(shell.opened().size(), 1u);
    EXPECT_EQ(fs::path(shell.opened()[0]), fs::current_path() / "play.url");
    fs::current_path(before);
}

} // namespace
