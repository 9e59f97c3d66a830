/*
 * Drives the headless game through its menus by setting the global state G between frames, and
 * records each frame with the texts drawn on it and the room the art keeps for each. TReviewRun
 * owns the game and the collected shots. ShootMenus must run before ShootEndOfGame on the same
 * run, as each leaves the main menu state the next one builds from. TextsOutsideFrames then
 * reports each text whose cell leaves its frame.
 */
#include "GameScreens.h"

#include "HeadlessGame.h"
#include "input/MenuLayout.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/WindowEvents.h"

namespace {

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
    // The order matters: an open question box wins, then an options row holding the point, then an
    // open panel, else the whole screen. Texts above the box's top get the whole screen, such as
    // the score line at y 15 over the name entry.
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

// The game's frames, each with the texts on it and the room the art keeps for them.
class TReviewRun {
  public:
    explicit TReviewRun(const std::string& gameFolder) : FGame(gameFolder) {}

    // The next frame the game shows.
    void Shoot(const std::string& name) {
        // The texts are read after NextFrame, so they belong to this frame.
        TScreenShot shot{name, FGame.NextFrame(), {}};
        for (const auto& t : FGame.LastTexts()) {
            platform::TextRenderer& text = FGame.Text();
            // The cell is measured with the renderer the game drew with.
            const TRect cell =
                Bounds(t.x, t.y, text.textWidth(t.font, t.text), text.textHeight(t.font));
            shot.Texts.push_back({t.text, cell, FrameFor(t.x, t.y)});
        }
        Shots.push_back(std::move(shot));
    }

    std::vector<TScreenShot> Shots;

  private:
    THeadlessGame FGame;
};

// Buttons not shown are left alone.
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
    // Row 4 shows the name being edited, and row 5 lights the first button instead of a row.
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
    // The clear question is opened by setting the state directly, with the first button lit.
    G.CurrentScreen = "Clear?";
    G.AskBox = NewAskBox();
    run.Shoot("clear");
    G.AskBox->Kill();
    G.CurrentScreen = "HiScores";
    BuildMenu();

    BuildHelp();
    for (int page = 1; page <= MenuLayout::HelpPageCount; ++page) {
        // The old page is killed before the next is made, so one page shows at a time; all pages
        // but the last light button 2.
        G.HelpPage->Kill();
        G.HelpPageNo = static_cast<uint8_t>(page);
        G.HelpPage = new THlp(&Form1->DXSpriteEngine1.Engine);
        LightOnly(page < MenuLayout::HelpPageCount ? 2 : 1);
        run.Shoot("help-" + std::to_string(page));
    }
    BuildMenu();

    LightOnly(6);
    // The exit shot is taken with the box FormCloseQuery leaves in G.AskBox, which is killed
    // afterwards.
    FormCloseQuery();
    run.Shoot("exit");
    G.AskBox->Kill(); // answered NO
    G.CurrentScreen = "Menu";
    LightOnly(1);
}

void ShootEndOfGame(TReviewRun& run) {
    NewGame();
    G.Level = 7;
    // Scores are held XORed with ScoreMask, so the sample 12940 is masked before being stored.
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
    TReviewRun run(gameFolder);
    ShootMenus(run);
    ShootEndOfGame(run);
    // The shots are moved out before the run, and with it the game, is destroyed.
    return std::move(run.Shots);
}

// Cells and frames are both right and bottom exclusive, so a cell may reach its frame's right and
// bottom edges.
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
