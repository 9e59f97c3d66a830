/*
 * Checks how the game reacts to window events and to its freeze and game-over timers, by driving a
 * headless game through TGameDriver. Tests either send platform events (close request, focus
 * change, system command, quit) or call the handlers directly, run a few frames, and then inspect
 * the global state G, Form1's timers, the ask boxes on the sprite engine, the display mode and
 * single bytes of Config.cfg. Every check depends on the state that NewGame, LeaveGame and the
 * Build screens leave in G.
 */
#include "shell/WindowEvents.h"
#include "shell/ConfigFile.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "sprites/archive/ArchiveFile.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using platform::EventType;

// Counts the question boxes among the engine's sprites, leaving out those already killed, so a box
// being replaced is counted only once.
int CountAskBoxes() {
    int boxes = 0;
    for (const TSprite* s : Form1->DXSpriteEngine1.Engine.Children())
        boxes += dynamic_cast<const TAsk*>(s) != nullptr && !s->Killed();
    return boxes;
}

// Runs one frame after sending the command so its handler has acted before the caller looks at G.
void SendCommand(TGameDriver& game, int command) {
    platform::Event e;
    e.type = EventType::SysCommand;
    e.command = command;
    game.Send(e);
    game.RunFrames(1);
}

// Who switches the freeze timer, the game-over delay and the pause.
TEST(WindowEvents, TheTimersAndThePauseFollowTheirTable) {
    // One step of the table: the action and the expected states of Timer2, Timer3 and the pause
    // once it has run. The rows share one driver, so each row starts from the state the row before
    // it left.
    struct TRow {
        const char* Action;
        std::function<void()> Run;
        bool Timer2, Timer3, Paused;
    };
    const TRow rows[] = {
        {"new game", [] { NewGame(); }, true, false, false},
        {"freeze over", [] { Timer2Timer(); }, false, false, false},
        {"leave asks", [] { LeaveGame(); }, true, false, true},
        {"paused freeze stays", [] { Timer2Timer(); }, true, false, true},
        {"focus lost", [] { FormDeactivate(); }, true, false, true},
        {"game lost",
         [] {
             // Stands in for losing by setting the end state and starting Timer3 by hand, rather
             // than playing a battle to its end.
             G.CurrentScreen = "GameOver";
             G.GameEnded = true;
             Form1->Timer3.SetEnabled(true);
         },
         true, true, true},
        {"game-over delay", [] { Timer3Timer(); }, false, false, true},
    };
    TGameDriver game;
    for (const TRow& row : rows) {
        // The action's name goes with each expectation, so a failure names the row it came from.
        row.Run();
        EXPECT_EQ(Form1->Timer2.Enabled(), row.Timer2) << row.Action;
        EXPECT_EQ(Form1->Timer3.Enabled(), row.Timer3) << row.Action;
        EXPECT_EQ(G.Paused, row.Paused) << row.Action;
    }
    EXPECT_EQ(G.CurrentScreen, "Menu"); // 0 points do not reach the table
}

TEST(WindowEvents, TheEndOfAFreezePutsTheVehicleBackAndRunsTheBattle) {
    TGameDriver game;
    NewGame();
    // Moves the vehicle away, hides it, marks it down and leaves the screen on the question, so
    // every value checked below has to be restored by Timer2Timer itself.
    G.Player->X = 100;
    G.Player->Y = 10;
    G.Player->Shown = false;
    G.PlayerDown = true;
    G.CurrentScreen = "ExitGame?";
    Timer2Timer();
    EXPECT_EQ(G.Player->X, 370);
    EXPECT_EQ(G.Player->Y, 496 - G.Player->Height);
    EXPECT_TRUE(G.Player->Shown);
    EXPECT_FALSE(G.PlayerDown);
    EXPECT_EQ(G.CurrentScreen, "Game");
}

TEST(WindowEvents, TheGameOverDelayWaitsForAClickOnceItsScreenHasGone) {
    TGameDriver game;
    NewGame();
    G.CurrentScreen = "Game";
    // The screen is already Game, not GameOver, yet the delay still moves on to GameOver2.
    Timer3Timer();
    EXPECT_EQ(G.CurrentScreen, "GameOver2");
}

// A close request never closes the window: on the menus it asks "Exit?", elsewhere nothing.
TEST(WindowEvents, ACloseRequestAsksOnTheMenusAndIsIgnoredInPlay) {
    struct TCase {
        const char* Screen;
        std::function<void()> Enter;
        const char* After;
    };
    // Each case gets its own driver: Enter reaches the screen, and After is the screen expected
    // once the close request has been handled.
    const TCase cases[] = {
        {"Menu", [] {}, "Exit?"},
        {"Options", [] { BuildOptions(); }, "Exit?"},
        {"HiScores", [] { BuildHiScores(); }, "Exit?"},
        {"Help", [] { BuildHelp(); }, "Exit?"},
        {"Game", [] { NewGame(); }, "Game"},
        {"ExitGame?",
         [] {
             NewGame();
             LeaveGame();
         },
         "ExitGame?"},
        {"GameOver",
         [] {
             NewGame();
             G.CurrentScreen = "GameOver";
         },
         "GameOver"},
        {"EnterName", [] { G.CurrentScreen = "EnterName"; }, "EnterName"},
        {"GameOver2", [] { G.CurrentScreen = "GameOver2"; }, "Exit?"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Screen);
        TGameDriver game;
        c.Enter();
        // One frame lets the screen finish building before its boxes are counted, so only the box
        // the close request adds is compared.
        game.RunFrames(1);
        const int boxes = CountAskBoxes();
        game.Send(EventType::CloseRequest);
        game.RunFrames(2);
        EXPECT_FALSE(game.Application.Terminated());
        EXPECT_EQ(G.CurrentScreen, c.After);
        // Only the question adds a box. It also puts the selection on item 1 and clears the
        // submenus' back flags and the help page.
        if (std::string(c.After) == "Exit?") {
            EXPECT_EQ(G.MenuIndex, 1);
            EXPECT_EQ(CountAskBoxes(), boxes + 1);
            EXPECT_FALSE(G.OptionsBack || G.HiScoresBack || G.HelpBack || G.HelpPage);
        } else {
            EXPECT_EQ(CountAskBoxes(), boxes);
        }
    }
}

// Asking twice leaves one question on the screen, YES chosen again, and the table's question
// takes its box along.
TEST(WindowEvents, ACloseRequestOverAQuestionLeavesOneBox) {
    // Two requests on the menu. MenuIndex is moved to 2 between them to show that the second
    // request puts it back to 1 without adding a box.
    TGameDriver game;
    game.Send(EventType::CloseRequest);
    game.RunFrames(1);
    G.MenuIndex = 2;
    game.Send(EventType::CloseRequest);
    game.RunFrames(1);
    EXPECT_EQ(G.CurrentScreen, "Exit?");
    EXPECT_EQ(G.MenuIndex, 1);
    EXPECT_EQ(CountAskBoxes(), 1);

    // A second driver starts over from the high-score screen, with the Clear? question and its box
    // set up by hand.
    TGameDriver again;
    BuildHiScores();
    G.MenuIndex = 1;
    G.CurrentScreen = "Clear?";
    G.AskBox = new TAsk(&Form1->DXSpriteEngine1.Engine, "Qtns");
    again.Send(EventType::CloseRequest);
    again.RunFrames(1);
    EXPECT_EQ(G.CurrentScreen, "Exit?");
    EXPECT_EQ(CountAskBoxes(), 1);
    EXPECT_FALSE(G.HiScoresBack);
}

TEST(WindowEvents, LosingTheFocusOrMinimisingInPlayPauses) {
    TGameDriver game;
    // On the menu, minimising does not pause, but losing the focus does. The 3000 ms away must
    // leave the frame counter unchanged.
    SendCommand(game, platform::SC_MINIMIZE);
    EXPECT_FALSE(G.Paused); // only in play
    game.Send(EventType::FocusLost);
    game.RunFor(100);
    EXPECT_TRUE(G.Paused); // on any screen
    EXPECT_TRUE(Form1->Timer2.Enabled());
    const uint8_t frames = G.FrameCounter;
    game.RunFor(3000);
    EXPECT_EQ(G.FrameCounter, frames); // no frames while away
    game.Send(EventType::FocusGained);
    game.RunFrames(1);

    NewGame();
    // Lets the new battle run before minimising; the assert makes sure nothing has paused it by
    // then.
    game.RunFor(2100);
    ASSERT_FALSE(G.Paused);
    SendCommand(game, platform::SC_MINIMIZE);
    EXPECT_TRUE(G.Paused);
    EXPECT_TRUE(Form1->Timer2.Enabled());
    game.RunFor(5000);
    EXPECT_TRUE(Form1->Timer2.Enabled()); // only the pause key ends a pause
    EXPECT_EQ(G.CurrentScreen, "Game");
}

// A message box takes the focus while it is open, so it pauses as any other loss of focus does.
TEST(WindowEvents, AMessageBoxTakesTheFocusAndLeavesTheGamePaused) {
    // With a song file missing, the start shows one message box, and the driver treats that box as
    // a loss of focus.
    TGameFolder folder;
    folder.Remove("Sound/1.xm");
    TGameDriver game(1, folder.Path);
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(game.RunFrames(2), 2);
    EXPECT_TRUE(G.Paused);
    EXPECT_TRUE(Form1->Timer2.Enabled());
    EXPECT_EQ(G.CurrentScreen, "Menu");
}

TEST(WindowEvents, MaximiseGoesFullScreenAndTheSwitchIsSaved) {
    TGameDriver game;
    // Going full screen clears Windowed and saves it at once: byte 2 of Config.cfg goes from 1 to
    // 0, and back to 1 when the window returns.
    SendCommand(game, platform::SC_MAXIMIZE);
    EXPECT_TRUE(game.Platform.fullScreen());
    EXPECT_EQ(G.Config.Windowed, 0);
    EXPECT_EQ(LoadFileBytes(game.Folder + "Config.cfg")[2], 0);
    EXPECT_EQ(game.RunFrames(2), 2); // frames go on after the switch
    G.Config.Windowed = 1;
    ApplyDisplayMode();
    EXPECT_FALSE(game.Platform.fullScreen());
    EXPECT_EQ(LoadFileBytes(game.Folder + "Config.cfg")[2], 1);
    EXPECT_EQ(game.RunFrames(2), 2);
}

TEST(WindowEvents, ADisplayThatRefusesFullScreenKeepsTheWindowAndSaysSo) {
    TGameDriver game;
    // The platform refuses full screen: the window stays, one box shows FullScreenRefusedText, and
    // Windowed stays 1 both in memory and in the file.
    game.Platform.setFullScreenRefused(true);
    SendCommand(game, platform::SC_MAXIMIZE);
    EXPECT_FALSE(game.Platform.fullScreen());
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(game.Platform.messageBoxes()[0].second, FullScreenRefusedText);
    EXPECT_EQ(G.Config.Windowed, 1);
    EXPECT_EQ(LoadFileBytes(game.Folder + "Config.cfg")[2], 1);
    EXPECT_EQ(game.RunFrames(2), 2);
}

TEST(WindowEvents, AFailedSaveOnTheDisplaySwitchIsReportedAndFramesGoOn) {
    TGameDriver game;
    // A folder where the settings file should be cannot be replaced by a file.
    std::filesystem::remove(game.Folder + "Config.cfg");
    // A directory named Config.cfg makes the save fail. The box names the file, while the display
    // still switches to full screen.
    std::filesystem::create_directory(game.Folder + "Config.cfg");
    G.Config.Windowed = 0;
    ApplyDisplayMode();
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_NE(game.Platform.messageBoxes()[0].second.find("Config.cfg"), std::string::npos);
    EXPECT_TRUE(game.Platform.fullScreen());
    EXPECT_EQ(game.RunFrames(3), 3);
}

TEST(WindowEvents, TheSessionEndingKeepsTheSettingsAndEndsTheProgram) {
    TGameDriver game;
    // Clearing Sound before the quit shows that the quit saves the settings, since byte 1 of the
    // file reads 0 afterwards.
    G.Config.Sound = 0;
    game.Send(EventType::Quit);
    game.RunFor(100);
    EXPECT_TRUE(game.Application.Terminated());
    EXPECT_EQ(LoadFileBytes(game.Folder + "Config.cfg")[1], 0);
}

} // namespace
