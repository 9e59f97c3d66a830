/*
 * Checks what each menu screen draws, one frame at a time, through a fresh TGameDriver per test.
 * Text is checked as the list of texts the last picture wrote, with face, size, style, colour and
 * place; screens without text are compared pixel for pixel with a reference built from the menu
 * pictures at their MenuLayout places. Tests set G fields such as CurrentScreen, MenuIndex and
 * Config directly and then run a frame, so drawing is seen apart from input handling.
 */
#include "ScreenTexts.h"

#include "input/MenuLayout.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Texts = std::vector<TExpectedText>;

class Screens : public testing::Test {
  protected:
    // Built before each test, so every test starts from the main menu start-up leaves.
    TGameDriver Game;

    // Runs one frame and gives back what it wrote.
    Texts Frame() {
        Game.RunFrames(1);
        return ShownTexts(Game.Platform);
    }

    static const TPictureCollectionItem& Menu(std::string_view name) {
        // Looks a picture up by name in the form's image list.
        return Form1->DXImageList1.Items.FindPicture(std::string(name));
    }

    // The picture the screen should show: each named picture's first frame at its place.
    TSurface Reference(const std::vector<MenuLayout::TPlace>& places) const {
        // Blank 800 by 600 surface; pictures are drawn in the order given, so later ones cover
        // earlier ones.
        TSurface s(800, 600);
        for (const auto& p : places)
            Menu(p.Picture).DrawFrame(s, p.X, p.Y, 0);
        return s;
    }

    void ExpectPicture(const TSurface& expected) const {
        // Every pixel is compared; only the first five differing pixels are reported, but all are
        // counted.
        int wrong = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (Game.Pixel(x, y) != expected.Pixel(x, y) && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(wrong, 0);
    }
};

constexpr MenuLayout::TPlace Background{MenuLayout::Background, 0, 0};

// Every sub-screen panel sits at the same MenuLayout place.
MenuLayout::TPlace Panel(std::string_view name) {
    return {name, MenuLayout::PanelX, MenuLayout::PanelY};
}

TEST_F(Screens, StartUpShowsTheMainMenuWithItsFirstButtonLit) {
    EXPECT_EQ(G.CurrentScreen, "Menu");
    // The main menu writes no text.
    EXPECT_TRUE(Frame().empty());
    // Only the lit first button adds to the background, so the picture equals these two alone.
    ExpectPicture(Reference({Background, MenuLayout::MainButtons[0].Place}));
    for (int k = 1; k <= 6; ++k) {
        // Buttons are numbered 1 to 6 in G.MenuButtons and match MainButtons 0 to 5.
        const auto& place = MenuLayout::MainButtons[k - 1].Place;
        EXPECT_EQ(G.MenuButtons[k]->X, place.X);
        EXPECT_EQ(G.MenuButtons[k]->Y, place.Y);
        EXPECT_EQ(G.MenuButtons[k]->Width, Menu(place.Picture).Width());
        EXPECT_EQ(G.MenuButtons[k]->Z(), 0);
    }
    // Buttons at depth 0 lie between the background at -10 and the send tick at 11.
    EXPECT_EQ(G.Background->Z(), -10);
    EXPECT_EQ(G.SendTick->Z(), 11);
}

// Each sub-screen lights its back button, and the menu comes back with the item that led there.
TEST_F(Screens, SubScreensLightTheirBackButtonAndTheMenuRemembersTheItem) {
    // Build opens the sub-screen from menu item From; Index is the MenuIndex it selects, Lit the
    // lit button expected, Shown its picture when it writes no text.
    struct TCase {
        std::function<void()> Build;
        uint8_t From;
        const char* Screen;
        uint8_t Index;
        int Lit;
        std::vector<MenuLayout::TPlace> Shown; // without texts: compared pixel for pixel
    };
    const TCase cases[] = {
        {BuildOptions, 2, "Options", 5, 1, {}},
        {BuildHiScores, 3, "HiScores", 3, 3, {}},
        {BuildHelp,
         4,
         "Help",
         3,
         3,
         {Background,
          Panel(MenuLayout::HelpPanel),
          MenuLayout::HelpButtons[2].Place,
          {"Hlp1", MenuLayout::HelpPageX, MenuLayout::HelpPageY}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Screen);
        G.MenuIndex = c.From;
        // The highlight moves from button 1 to the item the menu is left from, as if the player
        // had moved there.
        G.MenuButtons[1]->Highlighted = false;
        G.MenuButtons[c.From]->Highlighted = true;
        c.Build();
        EXPECT_EQ(G.CurrentScreen, c.Screen);
        EXPECT_EQ(G.MenuIndex, c.Index);
        // SavedMenuIndex keeps the item so BuildMenu can select it again.
        EXPECT_EQ(G.SavedMenuIndex, c.From);
        EXPECT_EQ(LitButtons(), c.Lit);
        Frame();
        // Options and HiScores write texts, so their pictures are not compared.
        if (!c.Shown.empty())
            ExpectPicture(Reference(c.Shown));
        BuildMenu();
        EXPECT_EQ(G.CurrentScreen, "Menu");
        EXPECT_EQ(LitButtons(), c.From);
        EXPECT_TRUE(Frame().empty());
        // Back on the menu the lit button is the one that led away.
        ExpectPicture(Reference({Background, MenuLayout::MainButtons[c.From - 1].Place}));
    }
}

TEST_F(Screens, OptionsShowTheSettingsWhiteFirstAndFrameTheSelectedRow) {
    G.Config.Windowed = 1;
    G.Config.Music = 1;
    G.Config.Sound = 0;
    G.Config.PlayerName.Assign("Wolfhound");
    BuildOptions();
    // The choice not taken for each setting is written white first, then all chosen ones in
    // orange, with the player name last at size 14 and not bold.
    const Texts expected = {
        Arial("/", 550, 214, 11, true, White),
        Arial("/", 505, 261, 11, true, White),
        Arial("/", 505, 308, 11, true, White),
        Arial("FULL SCREEN", 561, 214, 11, true, White),
        Arial("OFF", 516, 261, 11, true, White),
        Arial("ON", 478, 308, 11, true, White),
        Arial("WINDOW", 477, 214, 11, true, Orange),
        Arial("ON", 478, 261, 11, true, Orange),
        Arial("OFF", 516, 308, 11, true, Orange),
        Arial("Wolfhound", 474, 350, 14, false, Orange),
    };
    EXPECT_EQ(Frame(), expected);
    // The back button is lit and no row is framed.
    EXPECT_EQ(Game.Pixel(472, 222),
              Reference({Background, Panel(MenuLayout::OptionsPanel)}).Pixel(472, 222));

    struct TRow {
        uint8_t Index;
        TRect Frame;
    };
    // Each row has its own frame rectangle with Right and Bottom exclusive; the middle of each of
    // its four sides must be orange.
    for (const TRow& row : {TRow{1, {472, 211, 672, 234}}, TRow{2, {473, 258, 549, 281}},
                            TRow{3, {473, 305, 549, 328}}, TRow{4, {466, 345, 670, 379}}}) {
        // MenuIndex picks the row to frame: the three setting rows, then the name field.
        G.MenuIndex = row.Index;
        Frame();
        const TRect& f = row.Frame;
        const int midY = (f.Top + f.Bottom) / 2;
        for (const auto& [x, y] : {std::pair{f.Left, midY},
                                   {f.Right - 1, midY},
                                   {(f.Left + f.Right) / 2, f.Top},
                                   {(f.Left + f.Right) / 2, f.Bottom - 1}})
            EXPECT_EQ(Game.Pixel(x, y), Orange) << int(row.Index) << " at " << x << "," << y;
    }
}

TEST_F(Screens, TheNameFieldBlinksItsCaretWhileEditedAndCutsAtThirteen) {
    G.Config.PlayerName.Assign("ABCDEFGHIJKL");
    BuildOptions();
    G.EditingName = true;
    // 32 frames cover a full blink: the caret shows while FrameCounter % 32 is below 16.
    for (int i = 0; i < 32; ++i) {
        const Texts texts = Frame();
        const std::string expected = G.FrameCounter % 32 < 16 ? "ABCDEFGHIJKL|" : "ABCDEFGHIJKL";
        EXPECT_EQ(texts.back().Text, expected) << int(G.FrameCounter);
    }
    G.Config.PlayerName.Assign("\xC9tienne"); // the settings keep the Western code page
    G.EditingName = false;
    // The stored byte is drawn as its two-byte UTF-8 form.
    EXPECT_EQ(Frame().back().Text, "\xC3\x89tienne");
}

TEST_F(Screens, TheTableShowsNamesAndUnmaskedScoresRowOneCutToEleven) {
    for (int k = 1; k <= 10; ++k) {
        // Rows 1 and 2 get the same twelve-letter name, so the cut on row 1 alone shows.
        G.Config.HiScores[k - 1].Name.Assign(k <= 2 ? "ABCDEFGHIJKL" : "P" + std::to_string(k));
        G.Config.HiScores[k - 1].Score = (1000 - k) ^ ScoreMask;
    }
    BuildHiScores();
    // Row 1 is red and its name keeps eleven letters; the other rows are orange with all twelve.
    Texts expected = {Arial("1        ABCDEFGHIJK", 235, 197, 12, true, Red),
                      Arial("       999", 525, 197, 12, true, Red),
                      Arial("2        ABCDEFGHIJKL", 235, 219, 12, true, Orange),
                      Arial("       998", 525, 219, 12, true, Orange)};
    for (int k = 3; k <= 9; ++k) {
        // Rows sit 21 pixels apart at 21 * k + 177: row 3 at 240, row 9 at 366.
        expected.push_back(Arial(std::to_string(k) + "        P" + std::to_string(k), 235,
                                 21 * k + 177, 12, true, Orange));
        expected.push_back(
            Arial("       " + std::to_string(1000 - k), 525, 21 * k + 177, 12, true, Orange));
    }
    // Row 10's two-digit number has one space less and starts 5 pixels further left, at 230.
    expected.push_back(Arial("10       P10", 230, 387, 12, true, Orange));
    expected.push_back(Arial("       990", 525, 387, 12, true, Orange));
    EXPECT_EQ(Frame(), expected);
    EXPECT_EQ(G.Config.HiScores[0].Score, 999 ^ ScoreMask); // masked again after drawing
}

TEST_F(Screens, QuestionsShowTheirChoicesWithTheSelectedOneLit) {
    struct TCase {
        const char* Screen;
        uint8_t Index;
        Texts Expected;
    };
    const TExpectedText exitQuestion = Arial("EXIT GAME?", 315, 250, 20, true, White);
    const TExpectedText clearQuestion =
        Arial("Do you want to clear the High Score Table?", 200, 280, 16, false, Red);
    // Exit questions write the selected answer orange before the other; the Clear question writes
    // OK before CANCEL whichever is selected; GAME OVER reads the same for either index.
    const TCase cases[] = {
        {"Exit?",
         1,
         {exitQuestion, Arial("YES", 335, 300, 20, true, Orange),
          Arial("/ NO", 397, 300, 20, true, White)}},
        {"ExitGame?",
         2,
         {exitQuestion, Arial("NO", 413, 300, 20, true, Orange),
          Arial("YES /", 335, 300, 20, true, White)}},
        {"Clear?",
         1,
         {clearQuestion, Arial("OK", 260, 397, 12, true, Orange),
          Arial("CANCEL", 487, 397, 12, true, White)}},
        {"Clear?",
         2,
         {clearQuestion, Arial("OK", 260, 397, 12, true, White),
          Arial("CANCEL", 487, 397, 12, true, Orange)}},
        {"GameOver", 1, {Arial("GAME OVER", 285, 270, 25, true, Orange)}},
        {"GameOver2", 2, {Arial("GAME OVER", 285, 270, 25, true, Orange)}},
    };
    for (const TCase& c : cases) {
        G.CurrentScreen = c.Screen;
        G.MenuIndex = c.Index;
        EXPECT_EQ(Frame(), c.Expected) << c.Screen << " " << int(c.Index);
    }
}

TEST_F(Screens, TheNameEntryAsksForTheNameOrSaysToWait) {
    G.CurrentScreen = "EnterName";
    // The score is stored masked and drawn plain, padded to eight characters; the level is padded
    // to three.
    G.Score = 12940 ^ ScoreMask;
    G.Level = 7;
    G.MenuIndex = 2;
    G.EnteredName = "Wolfhound";
    const Texts head = {Arial("   12940", 225, 15, 12, false, White),
                        Arial("  7", 70, 15, 12, false, White)};
    for (int i = 0; i < 32; ++i) {
        Texts expected = head;
        expected.push_back(Arial("Your Scores is    12940", 295, 210, 15, true, White));
        expected.push_back(Arial("Please Enter Your Name", 305, 260, 13, true, White));
        // The caret shows in the other half of the blink than on the Options screen.
        const Texts texts = Frame();
        expected.push_back(Arial(G.FrameCounter % 32 >= 16 ? "Wolfhound|" : "Wolfhound", 330, 290,
                                 16, true, Orange));
        expected.push_back(
            Arial("Send the result to World's Highscores page?", 245, 350, 12, true, White));
        expected.push_back(Arial("OK", 260, 397, 12, true, White));
        expected.push_back(Arial("CANCEL", 487, 397, 12, true, Orange));
        ASSERT_EQ(texts, expected);
    }
    // While sending, the wait line replaces the question, the name and both buttons; only score
    // and level remain.
    G.Sending = true;
    Texts waiting = head;
    waiting.push_back(Arial("Please Wait...", 320, 280, 16, true, White));
    EXPECT_EQ(Frame(), waiting);
}

TEST_F(Screens, TheCreditLineNeedsExactly757OutsideTheBattle) {
    const TExpectedText credit{"Programming by Keldor", 10, 0, "Comic Sans MS", 16, true, Orange};
    // 756 shows nothing and 757 shows the credit: the sum must match exactly.
    G.KeyCodeSum = 756;
    EXPECT_TRUE(Frame().empty());
    G.KeyCodeSum = 757;
    EXPECT_EQ(Frame(), Texts{credit});
    BuildHiScores();
    const Texts table = Frame(); // cleared by the menu only, not by a sub-screen
    ASSERT_EQ(table.size(), 21u);
    EXPECT_EQ(table.front(), credit);
    BuildMenu();
    // BuildMenu clears the credit again.
    EXPECT_TRUE(Frame().empty());
}

} // namespace
