/*
 * Writes each screen's texts onto the given canvas, picked by the name in G.CurrentScreen.
 * DrawOverlays tests that name against each section in turn, and the sections read the shared
 * state G: config, menu selection, frame counter and score. All drawing goes through Text, which
 * sets every font field and a clear brush on each call, so no section depends on what the previous
 * one left on the canvas. Drawing a battle frame also calls SpawnStep, so this pass changes the
 * battle as well as showing it.
 */
#include "Overlays.h"

#include "AnsiText.h"
#include "Form1.h"
#include "GameState.h"
#include "battle/Levels.h"
#include "input/MenuLayout.h"
#include "sprites/Canvas.h"

#include <cstdio>
#include <string>

namespace {

constexpr TColor White = RGB(255, 255, 255);
constexpr TColor Red = RGB(255, 0, 0);

// Every call sets all four font fields and a clear brush, so text never gets a filled box behind
// it and no call inherits the previous call's font.
void Text(TCanvas& C, const char* Font, int Size, bool Bold, TColor Color, int X, int Y,
          const std::string& S) {
    C.Font.Name = Font;
    C.Font.Size = Size;
    C.Font.Bold = Bold;
    C.Font.Color = Color;
    C.Brush.Style = TBrushStyle::bsClear;
    C.TextOut(X, Y, S);
}

void Arial(TCanvas& C, int Size, bool Bold, TColor Color, int X, int Y, const std::string& S) {
    Text(C, "Arial", Size, Bold, Color, X, Y, S);
}

// snprintf cuts any output past 63 characters and always ends the buffer with a terminator.
template <class... T> std::string Format(const char* Pattern, T... Values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, Pattern, Values...);
    return buffer;
}

// XOR is its own inverse, so applying the mask again gives the plain score; a stored value equal
// to ScoreMask comes out as 0.
int32_t Unmasked(int32_t Masked) {
    return Masked ^ ScoreMask;
}

TColor Lit(bool On) {
    return On ? G.HighlightColor : White;
}

// FrameCounter is a uint8_t and 256 is a multiple of 32, so the 32-frame cycle stays even across
// the wrap; counter 40 gives 40 % 32 = 8, the first half, so Blink(true) is true and Blink(false)
// is false.
bool Blink(bool FirstHalf) {
    return (G.FrameCounter % 32 < 16) == FirstHalf;
}

// A name and its caret are cut together to the field's 13 characters.
std::string WithCaret(const std::string& Name, bool Caret) {
    // The cut counts bytes of the ANSI name before conversion, so a name already 13 characters
    // long leaves no room for the caret.
    return AnsiToUtf8((Name + (Caret ? "|" : "")).substr(0, 13));
}

void OptionsSection(TCanvas& C) {
    struct TItem {
        const char* Text;
        int X, Y;
        bool Orange;
    };
    // Each option's two states are both listed, and Orange marks the one currently in force; the
    // slashes are never orange.
    const TItem items[] = {{"/", 550, 214, false},
                           {"/", 505, 261, false},
                           {"/", 505, 308, false},
                           {"FULL SCREEN", 561, 214, !G.Config.Windowed},
                           {"WINDOW", 477, 214, G.Config.Windowed != 0},
                           {"ON", 478, 261, G.Config.Music != 0},
                           {"OFF", 516, 261, !G.Config.Music},
                           {"ON", 478, 308, G.Config.Sound != 0},
                           {"OFF", 516, 308, !G.Config.Sound}};
    // Two passes over the same list: the white items are drawn first, then the highlighted ones.
    for (const bool orange : {false, true})
        for (const TItem& item : items)
            if (item.Orange == orange)
                Arial(C, 11, true, Lit(orange), item.X, item.Y, item.Text);

    // MenuIndex selects a row frame; 0 is excluded before the subtraction, and values past
    // OptionsRowFrames.size() draw no frame.
    if (G.MenuIndex >= 1 && G.MenuIndex <= MenuLayout::OptionsRowFrames.size()) {
        const TRect& r = MenuLayout::OptionsRowFrames[G.MenuIndex - 1];
        C.Pen.Color = G.HighlightColor;
        C.Pen.Width = 3;
        C.Brush.Style = TBrushStyle::bsClear;
        C.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    // The caret blinks only while the name is being edited; otherwise the stored name shows alone.
    Arial(C, 14, false, G.HighlightColor, 474, 350,
          WithCaret(G.Config.PlayerName.Str(), G.EditingName && Blink(true)));
}

void CreditLine(TCanvas& C) {
    Text(C, "Comic Sans MS", 16, true, G.HighlightColor, 10, 0, "Programming by Keldor");
}

void HiScoresSection(TCanvas& C) {
    // Ten rows, one for each table entry; the first is drawn in red, the others in the highlight
    // colour.
    for (int k = 1; k <= 10; ++k) {
        const THiScoreEntry& entry = G.Config.HiScores[k - 1];
        // The top row's wider digits leave room for eleven letters only.
        const std::string name = AnsiToUtf8(entry.Name.Str().substr(0, k == 1 ? 11 : 12));
        const TColor color = k == 1 ? Red : G.HighlightColor;
        // Later rows are 21 pixels apart, so k = 2 lands at 219 and k = 10 at 387; the first row
        // sits at 197, one pixel above the formula's 198.
        const int y = k == 1 ? 197 : 21 * k + 177;
        // The rank is padded with spaces so the names start after it; the two-digit 10 is moved 5
        // pixels left, to 230 instead of 235.
        const std::string rank = k == 10 ? "10       " : std::to_string(k) + "        ";
        Arial(C, 12, true, color, k == 10 ? 230 : 235, y, rank + name);
        // %10d right-aligns the unmasked score in a ten-character field at X 525.
        Arial(C, 12, true, color, 525, y, Format("%10d", Unmasked(entry.Score)));
    }
}

void OkCancel(TCanvas& C) {
    // Nothing is drawn unless one of the two answers is selected; the selected one takes the
    // highlight colour.
    if (G.MenuIndex != 1 && G.MenuIndex != 2)
        return;
    Arial(C, 12, true, Lit(G.MenuIndex == 1), 260, 397, "OK");
    Arial(C, 12, true, Lit(G.MenuIndex == 2), 487, 397, "CANCEL");
}

void ScoreAndLevel(TCanvas& C) {
    // Score and level sit on the top bar, and both the battle and the name entry show them.
    Arial(C, 12, false, White, 225, 15, Format("%8d", Unmasked(G.Score)));
    Arial(C, 12, false, White, 70, 15, Format("%3d", G.Level));
}

void EnterNameSection(TCanvas& C) {
    ScoreAndLevel(C);
    // While the result is being sent, only the wait notice appears under the score and level.
    if (G.Sending) {
        Arial(C, 16, true, White, 320, 280, "Please Wait...");
        return;
    }
    Arial(C, 15, true, White, 295, 210, Format("Your Scores is %8d", Unmasked(G.Score)));
    Arial(C, 13, true, White, 305, 260, "Please Enter Your Name");
    // This caret shows in the second half of each 32-frame cycle, when counter % 32 is 16 or more.
    Arial(C, 16, true, G.HighlightColor, 330, 290, WithCaret(G.EnteredName, Blink(false)));
    Arial(C, 12, true, White, 245, 350, "Send the result to World's Highscores page?");
    OkCancel(C);
}

void ClearSection(TCanvas& C) {
    Arial(C, 16, false, Red, 200, 280, "Do you want to clear the High Score Table?");
    OkCancel(C);
}

void GameSection(TCanvas& C) {
    // A running Timer2 marks a frozen battle: while it runs, nothing spawns and the Pause or Level
    // banner is drawn.
    const bool frozen = Form1->Timer2.Enabled();
    // New enemies first move and show in the next frame.
    if (!frozen)
        SpawnStep();
    ScoreAndLevel(C);
    if (G.Player) {
        const TPlayer& player = *G.Player;
        // Weapon 1 always shows UNLIMITED, whatever its count; any other weapon shows its entry in
        // Ammo, indexed by weapon number.
        if (player.CurrentWeapon != 1)
            Arial(C, 12, false, White, 436, 570,
                  Format("%3d", player.Ammo.at(player.CurrentWeapon)));
        else
            Arial(C, 9, false, White, 436, 570, "UNLIMITED");
    }
    if (!frozen)
        return;
    // The pause text wins over the level banner, and a freeze with the vehicle down shows neither.
    if (G.Paused)
        Text(C, "Comic Sans MS", 25, true, G.HighlightColor, 360, 200, "Pause");
    else if (!G.PlayerDown)
        Text(C, "Comic Sans MS", 20, false, G.HighlightColor, 350, 200,
             "Level " + std::to_string(G.Level));
}

void GameOverSection(TCanvas& C) {
    Arial(C, 25, true, G.HighlightColor, 285, 270, "GAME OVER");
}

void ExitSection(TCanvas& C) {
    Arial(C, 20, true, White, 315, 250, "EXIT GAME?");
    // The pieces are placed so the slash sits between YES and NO whichever is lit; a MenuIndex
    // other than 1 or 2 shows only the question.
    if (G.MenuIndex == 1) {
        Arial(C, 20, true, G.HighlightColor, 335, 300, "YES");
        Arial(C, 20, true, White, 397, 300, "/ NO");
    } else if (G.MenuIndex == 2) {
        Arial(C, 20, true, G.HighlightColor, 413, 300, "NO");
        Arial(C, 20, true, White, 335, 300, "YES /");
    }
}

} // namespace

void DrawOverlays(TCanvas& C) {
    // The tests are separate ifs, not an else chain, so the credit line can appear alongside any
    // non-Game screen's section.
    const std::string& screen = G.CurrentScreen;
    if (screen == "Options")
        OptionsSection(C);
    // Off the battle screen, the credit line shows only while the summed key codes equal exactly
    // 757; BuildMenu resets the sum to 0.
    if (screen != "Game" && G.KeyCodeSum == 757)
        CreditLine(C);
    if (screen == "HiScores")
        HiScoresSection(C);
    if (screen == "EnterName")
        EnterNameSection(C);
    if (screen == "Clear?")
        ClearSection(C);
    if (screen == "Game")
        GameSection(C);
    if (screen == "GameOver" || screen == "GameOver2")
        GameOverSection(C);
    if (screen == "Exit?" || screen == "ExitGame?")
        ExitSection(C);
}
