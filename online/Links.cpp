/*
 * Opens the server's pages and the working directory's link file through the platform shell.
 */
#include "Links.h"

#include "ScoreServer.h"
#include "shell/Form1.h"
#include "shell/GameState.h"

#include <filesystem>

void OpenHomePage() {
    Form1->Platform.openExternal(HomePage);
}

void OpenWorldScores() {
    Form1->Platform.openExternal(WorldScoresPage);
}

void GoToLink(platform::Shell& Shell) {
    // The error_code overloads keep a missing directory or file from throwing; any error just
    // skips opening the link.
    std::error_code error;
    const std::filesystem::path link = std::filesystem::current_path(error) / "play.url";
    if (!error && std::filesystem::is_regular_file(link, error))
        Shell.openExternal(link.string());
}
