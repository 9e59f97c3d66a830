#pragma once

namespace platform {
class Shell;
}

// Web pages opened in the desktop's browser; the game neither waits for nor checks the result.
void OpenHomePage();
void OpenWorldScores();
// After the game's loop has ended: opens "play.url" from the working directory, when there is
// such a file.
void GoToLink(platform::Shell& Shell);
