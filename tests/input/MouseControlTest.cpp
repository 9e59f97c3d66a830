/*
 * Drives the menus with the pointer through TMenuDriver, whose MoveTo sends a move and Click adds
 * a press and release of the button, each followed by 5 ms of running. The tests cover where a
 * button's edges take the pointer, lighting and beeping, clicks that land over nothing,
 * full-screen placement, the options words, help pages, clearing the table, the name entry, the
 * right button, focus loss, web pages and the question of leaving. Results are read from G, from
 * the platform fake and from Config.cfg in the driver's folder.
 */
#include "MenuDriver.h"

#include "input/MenuLayout.h"
#include "online/ScoreServer.h"
#include "shell/Screens.h"
#include "shell/WindowEvents.h"
#include "sprites/archive/ArchiveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using platform::MouseButton;

TEST(MouseControl, MenuButtonsTakeThePointerInsideTheirEdges) {
    TMenuDriver game;
    // Width and height of OPTIONS, used to place probes one pixel either side of its far edges.
    const int w = G.MenuButtons[2]->Width, h = G.MenuButtons[2]->Height;
    struct TProbe {
        int X, Y;
        bool Hit;
    };
    // OPTIONS stands at 243, 221.
    for (const TProbe& p :
         {TProbe{243, 230, false}, TProbe{244, 230, true}, TProbe{242 + w, 230, true},
          TProbe{243 + w, 230, false}, TProbe{300, 221, false}, TProbe{300, 222, true},
          TProbe{300, 220 + h, true}, TProbe{300, 221 + h, false}}) {
        // Reset to START GAME before each probe, so a hit shows as a change to 2.
        G.MenuIndex = 1;
        game.MoveTo(p.X, p.Y);
        EXPECT_EQ(G.MenuIndex, p.Hit ? 2 : 1) << p.X << "," << p.Y;
        EXPECT_EQ(G.HoverButton[2], p.Hit) << p.X << "," << p.Y;
    }
}

TEST(MouseControl, TheLitButtonStaysLitOffButtonsAndAChangeBeepsOnce) {
    TMenuDriver game;
    // START GAME is already lit, so pointing at it makes no beep.
    game.MoveTo(300, 180); // START GAME
    EXPECT_FALSE(game.Beeped());
    game.MoveTo(50, 50);
    // Moving off every button leaves the last one lit rather than clearing it.
    EXPECT_EQ(LitButtons(), 1);
    EXPECT_FALSE(game.Beeped());
    game.MoveTo(300, 240);
    EXPECT_EQ(LitButtons(), 2);
    EXPECT_TRUE(game.Beeped());
    // A move that stays on the lit OPTIONS must not beep again.
    game.MoveTo(310, 241);
    EXPECT_FALSE(game.Beeped());
}

// Right after a menu is built a click counts only over an item; a flag left from another
// screen still lets it through, acting on the selection.
TEST(MouseControl, AClickOverNothingCountsOnlyWhenAFlagIsLeftOver) {
    TMenuDriver game;
    game.Click(50, 50);
    EXPECT_EQ(G.CurrentScreen, "Menu");
    game.Click(300, 240);
    ASSERT_EQ(G.CurrentScreen, "Options");
    // BACK leaves G.HoverBack set on the rebuilt menu, and the next click over empty space then
    // acts on the selection, which is OPTIONS.
    game.Click(300, 460); // BACK: saves and returns, the back flag stays set
    ASSERT_EQ(G.CurrentScreen, "Menu");
    EXPECT_TRUE(G.HoverBack);
    game.Click(50, 50);
    EXPECT_EQ(G.CurrentScreen, "Options"); // acted on the selection, OPTIONS
}

// The picture is what the pointer is tested against, in a window and full screen alike.
TEST(MouseControl, AClickInFullScreenHitsWhatIsDrawnUnderThePointer) {
    TMenuDriver game;
    // OPTIONS is selected before the switch, so the later move over nothing must leave MenuIndex
    // at 2.
    game.MoveTo(300, 240);
    G.Config.Windowed = 0;
    ApplyDisplayMode();
    ASSERT_TRUE(game.Platform.fullScreen());
    game.MoveTo(300, 140); // above START GAME, whatever the mode
    EXPECT_EQ(G.MenuIndex, 2);
    // 300, 170 lands on START GAME, showing the pointer is matched to the drawn picture after the
    // switch.
    game.Click(300, 170);
    EXPECT_EQ(G.CurrentScreen, "Game");
}

TEST(MouseControl, TheOptionsWordsSwitchTheSettingsAndBackSaves) {
    TMenuDriver game;
    game.Click(300, 240);
    ASSERT_EQ(G.CurrentScreen, "Options");
    game.Click(500, 220); // WINDOW while in a window
    EXPECT_FALSE(game.Platform.fullScreen());
    EXPECT_TRUE(game.Beeped());
    game.Click(600, 220); // FULL SCREEN
    EXPECT_TRUE(game.Platform.fullScreen());
    // Byte 2 already reads 0 after FULL SCREEN, so the display choice is written at once, before
    // BACK.
    EXPECT_EQ(LoadFileBytes(game.Folder + "Config.cfg")[2], 0);
    game.Click(500, 220);
    EXPECT_FALSE(game.Platform.fullScreen());
    game.Click(480, 265); // music ON
    EXPECT_TRUE(G.Config.Music);
    EXPECT_NE(G.SongHandle, 0);
    game.Click(530, 265);
    EXPECT_FALSE(G.Config.Music);
    game.Click(530, 310); // sound OFF
    EXPECT_FALSE(G.Config.Sound);
    game.Click(480, 310);
    EXPECT_TRUE(G.Config.Sound);
    game.Click(500, 360); // the name field
    EXPECT_TRUE(G.EditingName);
    EXPECT_EQ(G.MenuIndex, 4);
    game.Keys("AB");
    // BACK stands at x 230, so this click is on its last pixel column.
    game.Click(230 + G.MenuButtons[1]->Width, 450); // the right end of BACK takes the click too
    EXPECT_EQ(G.CurrentScreen, "Menu");
    const auto saved = LoadFileBytes(game.Folder + "Config.cfg");
    // The saved bytes match the last settings: sound on in byte 1, and two typed letters starting
    // with A in bytes 4 and 5.
    EXPECT_EQ(saved[0], 0);
    EXPECT_EQ(saved[1], 1);
    EXPECT_EQ(saved[4], 2);
    EXPECT_EQ(saved[5], 'A');
}

TEST(MouseControl, BackOnTheOptionsStaysWhenTheSaveFails) {
    TMenuDriver game;
    std::filesystem::remove(game.Folder + "Config.cfg");
    std::filesystem::create_directory(game.Folder + "Config.cfg");
    game.Click(300, 240);
    game.Click(530, 310); // sound OFF
    game.Click(300, 450); // BACK
    // With the save failing the screen stays on Options, yet the sound setting keeps its new value
    // in memory, and Escape can still leave.
    EXPECT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(G.CurrentScreen, "Options");
    EXPECT_FALSE(G.Config.Sound);
    game.Key(platform::vk::Escape);
    EXPECT_EQ(G.CurrentScreen, "Menu");
}

TEST(MouseControl, HelpPagesTurnWithoutWrappingAndEveryClickBeeps) {
    TMenuDriver game;
    BuildHelp();
    game.Click(250, 440); // previous, on page 1
    EXPECT_EQ(G.HelpPageNo, 1);
    EXPECT_TRUE(game.Beeped());
    // Six clicks from page 1 would go past 7, yet the page stops at 6 and does not wrap to 1.
    for (int page = 2; page <= 7; ++page)
        game.Click(520, 440);
    // One frame draws the page, so the image name can be checked.
    game.RunFrames(1);
    EXPECT_EQ(G.HelpPageNo, 6);
    EXPECT_EQ(G.HelpPage->Image->Name(), "Hlp6");
    EXPECT_TRUE(game.Beeped());
    game.Click(250, 490); // back
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_EQ(LitButtons(), 1);
}

TEST(MouseControl, ClearingTheTableAsksAndOkPutsBackTheDefaults) {
    TMenuDriver game;
    G.Config.HiScores[0].Name.Assign("Ironclad");
    BuildHiScores();
    game.Click(250, 440); // CLEAR TABLE
    ASSERT_EQ(G.CurrentScreen, "Clear?");
    // CANCEL leaves the renamed first entry untouched; only OK restores the default table.
    game.Click(500, 400); // CANCEL
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    EXPECT_EQ(G.Config.HiScores[0].Name.Str(), "Ironclad");
    game.Click(250, 440);
    game.Click(270, 400); // OK
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    EXPECT_EQ(G.MenuIndex, 1);
    EXPECT_EQ(G.Config.HiScores[0].Name.Str(), "Anonymous");
}

TEST(MouseControl, TheNameEntryTicksSilentlyAndOkActsAsEnter) {
    TMenuDriver game;
    game.EndGameWith(500);
    game.Beeped();
    const uint8_t before = G.Config.SendResult;
    // This spot flips G.Config.SendResult with no sound, unlike the OK click that follows.
    game.Click(220, 355);
    EXPECT_NE(G.Config.SendResult, before);
    EXPECT_FALSE(game.Beeped());
    game.Click(270, 400);
    EXPECT_TRUE(game.Beeped());
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    EXPECT_EQ(G.Config.HiScores[0].Score, 500 ^ ScoreMask);
}

TEST(MouseControl, TheRightButtonClicksOutsidePlayAndHeldButtonsEndWithTheFocus) {
    TMenuDriver game;
    // Outside play the right button clicks as the left does, opening HIGH SCORES.
    game.Click(300, 300, MouseButton::Right); // HIGH SCORES
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    game.Platform.pressButton(game.Platform.milliseconds(), MouseButton::Left, 10, 10);
    game.Platform.pressButton(game.Platform.milliseconds(), MouseButton::Right, 10, 10);
    game.RunFor(5);
    EXPECT_TRUE(G.MouseLeftDown && G.MouseRightDown);
    // Both buttons are still held; losing the focus must clear both flags.
    game.Platform.loseFocus(game.Platform.milliseconds());
    game.RunFor(5);
    EXPECT_FALSE(G.MouseLeftDown || G.MouseRightDown);
}

TEST(MouseControl, TheMenuOpensTheWebPagesAndTheQuestionOfLeaving) {
    TMenuDriver game;
    game.Click(300, 420); // VISIT WEBSITE
    BuildHiScores();
    game.Click(250, 490); // WORLD SCORES
    // Both pages open in click order, and neither click leaves the scores screen.
    const std::vector<std::string> opened = {
        ScoreServer + "/", ScoreServer + "/cgi/version.pl?prg=Brontovar&show&type=0"};
    EXPECT_EQ(game.Platform.opened(), opened);
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    BuildMenu();
    game.Click(300, 475); // EXIT
    EXPECT_EQ(G.CurrentScreen, "Exit?");
    // NO returns to the menu with a beep; the second EXIT and YES end the application.
    game.Click(450, 310); // NO
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_TRUE(game.Beeped());
    game.Click(300, 475);
    game.Click(350, 310); // YES
    EXPECT_TRUE(game.Application.Terminated());
}

} // namespace
