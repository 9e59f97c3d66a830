/*
 * Drives the menus, the questions, the options, play, pause and the name entry by keyboard through
 * TMenuDriver, whose Key presses and releases one key and then runs 5 ms. Results are read from
 * the global G and Form1, from the platform fake, and from Config.cfg in the driver's folder.
 * Beeped is called before a checked key so that only the sound that key made is counted. TypeInto
 * is tested on a bare string with no driver.
 */
#include "MenuDriver.h"

#include "input/KeyCommands.h"
#include "input/MenuActions.h"
#include "shell/ConfigFile.h"
#include "shell/Screens.h"
#include "sprites/archive/ArchiveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

namespace vk = platform::vk;

// Arrow keys on each menu screen: where the selection goes, what is lit, whether it beeps.
TEST(KeyCommands, ArrowsMoveTheSelectionRoundEachScreen) {
    // From sets G.MenuIndex before the key and To is the index expected after it; Lit is the
    // expected LitButtons result and Beep whether any sound came out.
    struct TCase {
        const char* What;
        std::function<void()> Enter;
        uint8_t From;
        int Key;
        uint8_t To;
        int Lit;
        bool Beep;
    };
    const TCase cases[] = {
        {"up on Start selects Exit", [] {}, 1, vk::Up, 6, 6, true},
        {"down on Exit selects Start", [] {}, 6, vk::Down, 1, 1, true},
        {"down on the menu", [] {}, 2, vk::Down, 3, 3, true},
        {"left on the menu does nothing", [] {}, 2, vk::Left, 2, 2, false},
        {"options up from back", [] { BuildOptions(); }, 5, vk::Up, 4, 0, true},
        {"options down from back", [] { BuildOptions(); }, 5, vk::Down, 1, 0, true},
        {"options up to back", [] { BuildOptions(); }, 1, vk::Up, 5, 1, true},
        {"scores up from back", [] { BuildHiScores(); }, 3, vk::Up, 2, 2, true},
        {"scores down from back", [] { BuildHiScores(); }, 3, vk::Down, 1, 1, true},
        {"help down on back is silent", [] { BuildHelp(); }, 3, vk::Down, 3, 3, false},
        {"help down from previous", [] { BuildHelp(); }, 1, vk::Down, 3, 3, true},
        {"help up goes to previous", [] { BuildHelp(); }, 3, vk::Up, 1, 1, true},
        {"help right from previous", [] { BuildHelp(); }, 1, vk::Right, 2, 2, true},
        {"help left from next", [] { BuildHelp(); }, 2, vk::Left, 1, 1, true},
        {"question right", [] { AskQuestion("Exit?"); }, 1, vk::Right, 2, 1, true},
        {"question right again", [] { AskQuestion("Exit?"); }, 2, vk::Right, 2, 1, false},
    };
    // A fresh driver for each case, so no screen or selection carries over from the case before.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TMenuDriver game;
        c.Enter();
        // The selection is set directly, so on screens with lit buttons the matching button is lit
        // by hand to keep LitButtons in step with it.
        G.MenuIndex = c.From;
        if (G.CurrentScreen == "Menu")
            LightButton(c.From, 6);
        else if (G.CurrentScreen == "HiScores" || G.CurrentScreen == "Help")
            LightButton(c.From, 3);
        // Clears any sound made while building the screen, so only the key's own beep is measured.
        game.Beeped();
        game.Key(c.Key);
        EXPECT_EQ(G.MenuIndex, c.To);
        EXPECT_EQ(LitButtons(), c.Lit);
        EXPECT_EQ(game.Beeped(), c.Beep);
    }
}

TEST(KeyCommands, TheAnswerKeysActOnTheQuestionsOfLeaving) {
    TMenuDriver game;
    game.Key(vk::Escape);
    ASSERT_EQ(G.CurrentScreen, "Exit?");
    // Right moves the choice from YES to NO with a beep; Y then acts on that choice, so the menu
    // comes back with START GAME lit.
    game.Key(vk::Right);
    EXPECT_TRUE(game.Beeped());
    game.Key('Y'); // Y is Enter on the choice made: NO
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_EQ(LitButtons(), 1);
    game.Key(vk::Escape);
    game.Key('N');
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_FALSE(game.Beeped()); // the keyboard's answers are silent

    // Byte 1 of the saved file follows the sound setting, so a 0 there after Y shows the config
    // was written on the way out.
    G.Config.Sound = 0;
    game.Key(vk::Escape);
    game.Key('Y');
    EXPECT_TRUE(game.Application.Terminated());
    EXPECT_EQ(LoadFileBytes(game.Folder + "Config.cfg")[1], 0); // saved on the way out
}

TEST(KeyCommands, EscapeInPlayAsksAndEscapeAgainResumesAtOnce) {
    TMenuDriver game;
    game.Key(vk::Return); // START GAME
    ASSERT_EQ(G.CurrentScreen, "Game");
    // 2100 ms lets the game run past its start before Escape is tried.
    game.RunFor(2100);
    game.Key(vk::Escape);
    EXPECT_EQ(G.CurrentScreen, "ExitGame?");
    // Timer2 running while the question is shown, and stopped once Escape resumes, is what the
    // test takes as the game being held and released.
    EXPECT_TRUE(Form1->Timer2.Enabled());
    game.Key(vk::Escape);
    EXPECT_EQ(G.CurrentScreen, "Game");
    EXPECT_FALSE(Form1->Timer2.Enabled());
    EXPECT_FALSE(G.Paused);
    EXPECT_EQ(game.Platform.cursorCounter(), -1);

    game.Key(vk::Escape);
    // Return takes the default YES; with 0 points no name entry follows, so the menu returns with
    // START GAME selected.
    game.Key(vk::Return); // YES: the game ends, 0 points do not reach the table
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_EQ(G.MenuIndex, 1);
}

TEST(KeyCommands, PauseFreezesAndAVehicleDownStillComesBack) {
    TMenuDriver game;
    NewGame();
    game.RunFor(2100);
    game.Key('P');
    EXPECT_TRUE(G.Paused);
    EXPECT_TRUE(Form1->Timer2.Enabled());
    game.Key('P');
    EXPECT_FALSE(Form1->Timer2.Enabled());

    // The vehicle is lost; pausing and going on within the respawn's two seconds keeps it.
    G.PlayerDown = true;
    // Timer2 is enabled here as it is for a vehicle waiting to return; two presses of P must not
    // cancel that wait, so after 2100 ms the vehicle is back and the timer has stopped.
    G.Player->Shown = false;
    Form1->Timer2.SetEnabled(true);
    game.Key('P');
    game.Key('P');
    game.RunFor(2100);
    EXPECT_FALSE(G.PlayerDown);
    EXPECT_TRUE(G.Player->Shown);
    EXPECT_FALSE(Form1->Timer2.Enabled());
}

TEST(KeyCommands, AltEnterSwitchesTheDisplayAndNeverActivates) {
    TMenuDriver game;
    // The second argument puts Alt on the release, so Return switches the display and must not
    // also press the selected START GAME.
    game.Key(vk::Return, true);
    EXPECT_TRUE(game.Platform.fullScreen());
    EXPECT_EQ(G.CurrentScreen, "Menu"); // START GAME was not pressed
    game.Key(vk::Return, true);
    EXPECT_FALSE(game.Platform.fullScreen());
}

TEST(KeyCommands, TypingCapitalisesTheFirstLetterAndKeepsTwelve) {
    struct TCase {
        std::string Start;
        std::vector<int> Keys;
        std::string Result;
    };
    const TCase cases[] = {
        {"", {'R', 'E', 'D'}, "Red"},
        {"", std::vector<int>(13, 'A'), "Aaaaaaaaaaaa"},
        {"", {vk::Back}, ""},
        {"Ab", {vk::Back, vk::Back, 'C'}, "C"},
        {"", {'1', vk::Space, vk::Multiply, 'Z'}, "Z"},
        {"", {vk::Numpad0 + 4, vk::LeftWindows}, "d{"},
    };
    for (const TCase& c : cases) {
        std::string name = c.Start;
        for (const int key : c.Keys)
            TypeInto(name, key);
        EXPECT_EQ(name, c.Result);
    }
}

TEST(KeyCommands, TheOptionsTakeTheKeyboard) {
    TMenuDriver game;
    game.Key(vk::Down); // Options
    game.Key(vk::Return);
    ASSERT_EQ(G.CurrentScreen, "Options");
    game.Key(vk::Down); // display mode
    game.Key(vk::Return);
    // Return on the display line turns full screen on and Left turns it back off.
    EXPECT_TRUE(game.Platform.fullScreen());
    game.Key(vk::Left);
    EXPECT_FALSE(game.Platform.fullScreen());
    game.Key(vk::Down);
    game.Key(vk::Right); // music OFF
    EXPECT_FALSE(G.Config.Music);
    game.Key(vk::Down);
    game.Key(vk::Return); // sound OFF
    EXPECT_FALSE(G.Config.Sound);
    game.Key(vk::Down);
    game.Key(vk::Return);
    ASSERT_TRUE(G.EditingName);
    game.Keys("WOLF");
    game.Key(vk::Return);
    EXPECT_FALSE(G.EditingName);
    // "WOLF" is stored as "Wolf" by the same capitalising TypeInto does.
    EXPECT_EQ(G.Config.PlayerName.Str(), "Wolf");
    game.Key(vk::Escape);
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_EQ(LitButtons(), 2);
    // Only the display switch saved; leaving by key does not.
    const auto saved = LoadFileBytes(game.Folder + "Config.cfg");
    // Byte 1 still reads sound on and byte 4 is still 0, so the sound change and the typed name
    // were never written; only the display switch was.
    EXPECT_EQ(saved[1], 1);
    EXPECT_EQ(saved[4], 0);
}

TEST(KeyCommands, AnyKeyAfterTheGameOverLeavesTheGameUncounted) {
    TMenuDriver game;
    NewGame();
    G.GameEnded = true;
    G.CurrentScreen = "GameOver2";
    G.KeyCodeSum = 5;
    game.Key('Q');
    EXPECT_EQ(G.CurrentScreen, "Menu");
    // Leaving the game over rebuilds the menu, which zeroes the sum, and the Q that leaves it is
    // not added.
    EXPECT_EQ(G.KeyCodeSum, 0); // the menu was built anew, and Q was not counted before
}

TEST(KeyCommands, TheKeysOfTheCreditAddUpTo757) {
    TMenuDriver game;
    game.Keys("KELDOR"); // 75 + 69 + 76 + 68 + 79 + 82 = 449
    game.Key(vk::Left);  // 37
    game.Keys("HELP");   // 72 + 69 + 76 + 80 = 297
    // 449 + 37 + 297 = 783, past 757, so typing the letters in this order does not stop on the
    // credit.
    EXPECT_EQ(G.KeyCodeSum, 783);
    G.KeyCodeSum = 720;
    // 720 + 37 (Left) = 757, and the next frame draws the credit as its first text.
    game.Key(vk::Left);
    EXPECT_EQ(G.KeyCodeSum, 757);
    game.RunFrames(1);
    ASSERT_FALSE(game.Platform.lastTexts().empty());
    EXPECT_EQ(game.Platform.lastTexts()[0].text, "Programming by Keldor");
}

// A score equal to the fifth goes below it; the table is saved and shown.
TEST(KeyCommands, ANameEnteredJoinsTheTableBelowEqualScores) {
    TMenuDriver game;
    // 60 equals the fifth entry, so the new score goes into index 5 under the old one at index 4,
    // and each lower entry moves down one, leaving 20 at index 9.
    game.EndGameWith(60); // the default fifth entry
    ASSERT_EQ(G.CurrentScreen, "EnterName");
    game.Keys("IRON");
    game.Key(vk::Return);
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    EXPECT_EQ(G.Config.HiScores[5].Name.Str(), "Iron");
    EXPECT_EQ(G.Config.HiScores[5].Score, 60 ^ ScoreMask);
    EXPECT_EQ(G.Config.HiScores[4].Score, 60 ^ ScoreMask);
    EXPECT_EQ(G.Config.HiScores[9].Score, 20 ^ ScoreMask);
    const auto bytes = LoadFileBytes(game.Folder + "Config.cfg");
    // The span's fixed extent is ConfigFileSize, so the count given here has to equal it.
    const auto file = DecodeConfig(std::span<const uint8_t, ConfigFileSize>(bytes.data(), 220));
    EXPECT_EQ(file.HiScores[5].Name.Str(), "Iron");
    EXPECT_FALSE(G.SendTick->Shown);
    EXPECT_EQ(G.Background->Image->Name(), "FonMenu");
    game.Key(vk::Escape);
    EXPECT_EQ(LitButtons(), 3); // the menu comes back on HIGH SCORES
}

// A failed save still ends the entry: the next Enter cannot put the score in twice.
TEST(KeyCommands, ANameEntryWhoseSaveFailsEndsOnce) {
    TMenuDriver game;
    // A folder in place of the file makes the save fail.
    std::filesystem::remove(game.Folder + "Config.cfg");
    std::filesystem::create_directory(game.Folder + "Config.cfg");
    game.EndGameWith(500);
    game.Key(vk::Return);
    EXPECT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(G.CurrentScreen, "HiScores");
    game.Key(vk::Return);
    // 500 went to the top and the old top of 100 moved to index 1; a second insert would have
    // pushed 500 down into index 1.
    EXPECT_EQ(G.Config.HiScores[1].Score, 100 ^ ScoreMask);
}

TEST(KeyCommands, CancelOnTheNameEntryKeepsTheTable) {
    TMenuDriver game;
    game.EndGameWith(500);
    // Right moves to the cancel choice and Space activates it, so the default top score of 100
    // stays.
    game.Key(vk::Right);
    game.Key(vk::Space);
    EXPECT_EQ(G.CurrentScreen, "Menu");
    EXPECT_EQ(G.Config.HiScores[0].Score, 100 ^ ScoreMask);
}

} // namespace
