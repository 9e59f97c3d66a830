#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/Form1.h"
#include "sprites/Surface.h"

#include <memory>
#include <string>
#include <vector>

// The game itself, run headless for the review tools on a scratch copy of a game folder's
// archives with sample settings and scores, sound and music off. A tool changes the game state
// (G, Form1) between frames and takes the frames the game then shows. One at a time: the game
// keeps its state in globals.
class THeadlessGame {
  public:
    // gameFolder holds Data/MData.dxg, Data/GData.dxg and Sound/GSnd.dxg; nothing is written
    // there. Throws when the game cannot start from them.
    explicit THeadlessGame(const std::string& gameFolder);
    ~THeadlessGame();
    THeadlessGame(const THeadlessGame&) = delete;
    THeadlessGame& operator=(const THeadlessGame&) = delete;

    // Runs the game to the next frame it shows, and that frame. Throws when the game reported
    // an error on the way.
    TSurface NextFrame();
    // Runs the game through its freeze (a level's caption, the vehicle down), to the first
    // frame after it.
    void RunOutFreeze();
    // The texts the last frame wrote, in drawing order.
    const std::vector<platform::DrawnText>& LastTexts() const { return FPlatform.lastTexts(); }
    platform::TextRenderer& Text() { return FPlatform.text(); }

  private:
    // A game folder of the run's own, so the player's settings beside the build stay untouched.
    class TScratchFolder {
      public:
        explicit TScratchFolder(const std::string& gameFolder);
        ~TScratchFolder();
        TScratchFolder(const TScratchFolder&) = delete;
        TScratchFolder& operator=(const TScratchFolder&) = delete;
        std::string Path;
    };

    TScratchFolder FFolder;
    platform::HeadlessPlatform FPlatform;
    TApplication FApplication;
    std::unique_ptr<TForm1> FForm;
    size_t FReported = 0; // message boxes already turned into errors
};
