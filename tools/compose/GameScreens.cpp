#include "GameScreens.h"

#include "input/MenuLayout.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/ConfigFile.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/WindowEvents.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A game folder of the review's own, so the player's settings beside the build stay untouched.
class TScratchGame {
  public:
    explicit TScratchGame(const std::string& gameFolder) {
        std::string pattern = fs::temp_directory_path() / "brontovar-review.XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No scratch folder for the review");
        Path = pattern + "/";
        for (const char* file : {"Data/MData.dxg", "Data/GData.dxg", "Sound/GSnd.dxg"}) {
            fs::create_directories(fs::path(Path + file).parent_path());
            fs::copy_file(gameFolder + "/" + file, Path + file);
        }
        WriteConfigFile(Path + "Config.cfg", SampleSettings());
    }
    ~TScratchGame() {
        std::error_code ignored;
        fs::remove_all(Path, ignored);
    }
    TScratchGame(const TScratchGame&) = delete;
    TScratchGame& operator=(const TScratchGame&) = delete;

    std::string Path;

  private:
    static TConfig SampleSettings() {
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
};

TRect Offset(const TRect& r, int x, int y) {
    return {r.Left + x, r.Top + y, r.Right + x, r.Bottom + y};
}

bool Contains(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

bool Inside(const TRect& inner, const TRect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

bool Shown(const TSprite* sprite) {
    return sprite && !sprite->Killed();
}

// The room the art keeps for a text starting at (x, y) on the screen as it stands.
TRect FrameFor(int x, int y) {
    const TRect screen{0, 0, 800, 600};
    if (Shown(G.AskBox))
        return y < MenuLayout::AskBox.Y
                   ? screen
                   : Offset(MenuLayout::AskBoxTextArea, MenuLayout::AskBox.X, MenuLayout::AskBox.Y);
    if (G.CurrentScreen == "Options")
        for (const TRect& row : MenuLayout::OptionsRowFrames)
            if (Contains(row, x, y))
                return row;
    if (Shown(G.OptionsBack) || Shown(G.HiScoresBack) || Shown(G.HelpBack))
        return Offset(MenuLayout::PanelTextArea, MenuLayout::PanelX, MenuLayout::PanelY);
    return screen;
}

class TReviewRun {
  public:
    explicit TReviewRun(const std::string& folder)
        : FPlatform(1, folder + "brontovar"), FApplication(FPlatform, TForm1::Caption) {
        FPlatform.setAudioAvailable(false);
        G = TGameState{};
        FForm = std::make_unique<TForm1>(FPlatform, FApplication);
        if (!FPlatform.messageBoxes().empty())
            throw std::runtime_error(FPlatform.messageBoxes().front().second);
    }
    ~TReviewRun() {
        FForm.reset();
        G = TGameState{};
    }
    TReviewRun(const TReviewRun&) = delete;
    TReviewRun& operator=(const TReviewRun&) = delete;

    // The next frame the game shows.
    void Shoot(const std::string& name) {
        const int shown = FPlatform.presentCount();
        while (FPlatform.presentCount() == shown)
            FApplication.HandleMessage();
        TScreenShot shot{name, TSurface(800, 600), {}};
        const std::vector<uint32_t>& picture = FPlatform.lastPicture();
        for (int y = 0; y < 600; ++y)
            std::copy_n(picture.begin() + y * 800, 800, shot.Picture.Row(y));
        for (const auto& t : FPlatform.lastTexts()) {
            platform::TextRenderer& text = FPlatform.text();
            const TRect cell =
                Bounds(t.x, t.y, text.textWidth(t.font, t.text), text.textHeight(t.font));
            shot.Texts.push_back({t.text, cell, FrameFor(t.x, t.y)});
        }
        Shots.push_back(std::move(shot));
    }

    std::vector<TScreenShot> Shots;

  private:
    platform::HeadlessPlatform FPlatform;
    TApplication FApplication;
    std::unique_ptr<TForm1> FForm;
};

void LightOnly(int k) {
    for (int i = 1; i <= 6; ++i)
        if (Shown(G.MenuButtons[i]))
            G.MenuButtons[i]->Highlighted = i == k;
}

TAsk* NewAskBox() {
    return new TAsk(&Form1->DXSpriteEngine1.Engine, std::string(MenuLayout::AskBox.Picture));
}

void ShootMenus(TReviewRun& run) {
    run.Shoot("menu");
    // Not a screen of the game: every button lit at once, to see each one cover its label.
    for (int k = 1; k <= 6; ++k)
        G.MenuButtons[k]->Highlighted = true;
    run.Shoot("menu-all-lit");
    LightOnly(1);

    BuildOptions();
    for (const uint8_t row : {uint8_t{1}, uint8_t{4}, uint8_t{5}}) {
        G.MenuIndex = row;
        G.MenuButtons[1]->Highlighted = row == 5;
        G.EditingName = row == 4;
        G.FrameCounter = 0; // the caret shows in the next frame
        run.Shoot("options-" + std::to_string(row));
    }
    BuildMenu();

    BuildHiScores();
    run.Shoot("hiscores");
    LightOnly(1);
    G.MenuIndex = 1;
    G.CurrentScreen = "Clear?";
    G.AskBox = NewAskBox();
    run.Shoot("clear");
    G.AskBox->Kill();
    G.CurrentScreen = "HiScores";
    BuildMenu();

    BuildHelp();
    for (int page = 1; page <= MenuLayout::HelpPageCount; ++page) {
        G.HelpPage->Kill();
        G.HelpPageNo = static_cast<uint8_t>(page);
        G.HelpPage = new THlp(&Form1->DXSpriteEngine1.Engine);
        LightOnly(page < MenuLayout::HelpPageCount ? 2 : 1);
        run.Shoot("help-" + std::to_string(page));
    }
    BuildMenu();

    LightOnly(6);
    FormCloseQuery();
    run.Shoot("exit");
    G.AskBox->Kill(); // answered NO
    G.CurrentScreen = "Menu";
    LightOnly(1);
}

void ShootEndOfGame(TReviewRun& run) {
    NewGame();
    G.Level = 7;
    G.Score = 12940 ^ ScoreMask;
    G.GameEnded = true;
    LeaveGame();
    G.EnteredName = "Wolfhound";
    G.FrameCounter = 15; // the caret shows in the next frame
    run.Shoot("entername");
    G.CurrentScreen = "GameOver";
    run.Shoot("gameover");
}

} // namespace

std::vector<TScreenShot> ShootMenuScreens(const std::string& gameFolder) {
    const TScratchGame folder(gameFolder);
    TReviewRun run(folder.Path);
    ShootMenus(run);
    ShootEndOfGame(run);
    return std::move(run.Shots);
}

std::vector<std::string> TextsOutsideFrames(const TScreenShot& shot) {
    auto describe = [](const TRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + ".." +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    };
    std::vector<std::string> problems;
    for (const TShotText& t : shot.Texts)
        if (!Inside(t.Cell, t.Frame))
            problems.push_back(shot.Name + ": \"" + t.Text + "\" takes " + describe(t.Cell) +
                               ", outside " + describe(t.Frame));
    return problems;
}
