/*
 * Runs the game without a window on a temporary copy of its archives. The scratch folder is built
 * first, then the platform, the application and the form, in member order, since each later one
 * uses the earlier. NextFrame pumps messages until the platform presents a picture and copies it
 * out. G is reset on construction and destruction so one run's state does not reach the next.
 */
#include "HeadlessGame.h"

#include "shell/ConfigFile.h"
#include "shell/GameState.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// These names and scores match the hi-score table MenuScreens draws, stored masked as the game
// keeps them.
TConfig SampleSettings() {
    TConfig c;
    SetDefaultConfig(c);
    c.Music = 0;
    c.Sound = 0;
    c.SendResult = 1;
    c.PlayerName.Assign("Wolfhound");
    const char* names[] = {"Ironclad",  "Wolfhound", "Gunner",    "Kestrel",   "Sergeant",
                           "Anonymous", "Anonymous", "Anonymous", "Anonymous", "Anonymous"};
    const int scores[] = {48210, 12940, 3370, 860, 140, 50, 40, 30, 20, 10};
    for (size_t k = 0; k < c.HiScores.size(); ++k) {
        c.HiScores[k].Name.Assign(names[k]);
        c.HiScores[k].Score = scores[k] ^ ScoreMask;
    }
    return c;
}

} // namespace

THeadlessGame::TScratchFolder::TScratchFolder(const std::string& gameFolder) {
    // mkdtemp fills in the XXXXXX in place and creates the folder, returning null on failure.
    std::string pattern = fs::temp_directory_path() / "brontovar-review.XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("No scratch folder for the review");
    // The trailing slash lets file names be appended directly.
    Path = pattern + "/";
    for (const char* file : {"Data/MData.dxg", "Data/GData.dxg", "Sound/GSnd.dxg"}) {
        fs::create_directories(fs::path(Path + file).parent_path());
        fs::copy_file(gameFolder + "/" + file, Path + file);
    }
    WriteConfigFile(Path + "Config.cfg", SampleSettings());
}

THeadlessGame::TScratchFolder::~TScratchFolder() {
    // Errors are ignored because a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(Path, ignored);
}

THeadlessGame::THeadlessGame(const std::string& gameFolder)
    : FFolder(gameFolder), FPlatform(1, FFolder.Path + "brontovar"),
      FApplication(FPlatform, TForm1::Caption) {
    FPlatform.setAudioAvailable(false);
    G = TGameState{};
    FForm = std::make_unique<TForm1>(FPlatform, FApplication);
    // A message box during start-up means the game could not start; its text becomes the error.
    if (!FPlatform.messageBoxes().empty())
        throw std::runtime_error(FPlatform.messageBoxes().front().second);
}

THeadlessGame::~THeadlessGame() {
    // The form goes before G is cleared, while the state it may still use is intact.
    FForm.reset();
    G = TGameState{};
}

TSurface THeadlessGame::NextFrame() {
    const int shown = FPlatform.presentCount();
    while (FPlatform.presentCount() == shown)
        FApplication.HandleMessage();
    const auto& boxes = FPlatform.messageBoxes();
    // FReported counts boxes already thrown, so each box becomes one error only once.
    if (boxes.size() > FReported) {
        FReported = boxes.size();
        throw std::runtime_error(boxes.back().second);
    }
    TSurface frame(TForm1::ClientWidth, TForm1::ClientHeight);
    const std::vector<uint32_t>& picture = FPlatform.lastPicture();
    // The presented picture is copied row by row at the form's client width.
    for (int y = 0; y < frame.Height(); ++y)
        std::copy_n(picture.begin() + y * frame.Width(), frame.Width(), frame.Row(y));
    return frame;
}

void THeadlessGame::RunOutFreeze() {
    // A pause is a freeze too, but only the player ends it.
    if (G.Paused)
        throw std::logic_error("The game is paused; its freeze does not run out");
    // Frames are stepped while Form1->Timer2 stays enabled.
    while (Form1->Timer2.Enabled())
        NextFrame();
}
