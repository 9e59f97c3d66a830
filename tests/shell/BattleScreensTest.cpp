/*
 * Tests the battle screen through the global game state G and the timers of Form1. Each test
 * builds a TGameDriver, calls NewGame, runs game time or frames, and then checks the state, the
 * sprites and the texts drawn in a frame. Scores are set XORed with ScoreMask, the way G.Score
 * holds them.
 */
#include "ScreenTexts.h"

#include "input/MenuActions.h"
#include "shell/ConfigFile.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<TExpectedText>;

// Runs exactly one frame and returns the texts drawn in it, in order.
Texts Frame(TGameDriver& game) {
    game.RunFrames(1);
    return ShownTexts(game.Platform);
}

// A null pointer and a killed sprite both count as not alive.
bool Alive(const TSprite* sprite) {
    return sprite && !sprite->Killed();
}

TEST(BattleScreens, ANewGameFreezesTheFirstLevelUnderItsBanner) {
    TGameDriver game;
    G.MenuIndex = 4;
    NewGame();
    EXPECT_EQ(G.CurrentScreen, "Game");
    EXPECT_EQ(G.Level, 1);
    EXPECT_EQ(G.BunkerHealth, 400);
    // G.Score holds the score XORed with ScoreMask, so a fresh score of zero reads as ScoreMask
    // itself.
    EXPECT_EQ(G.Score, ScoreMask);
    EXPECT_EQ(G.SavedMenuIndex, 1);
    // Timer2 runs during the level banner, and it is off again once the freeze is over.
    EXPECT_TRUE(Form1->Timer2.Enabled());
    EXPECT_EQ(game.Platform.cursorCounter(), -1);
    EXPECT_TRUE(game.Platform.relativePointer());
    EXPECT_EQ(G.Background->Image->Name(), "FonGame");
    EXPECT_EQ(G.Player->X, 370);
    EXPECT_EQ(G.Player->Y + G.Player->Height, 496);
    EXPECT_EQ(G.Player->Lives, 3);
    EXPECT_EQ(G.Player->Ammo[1], 10);
    EXPECT_EQ(G.DropPeriod, 34); // one difficulty step already taken
    const Texts banner = {Arial("       0", 225, 15, 12, false, White),
                          Arial("  1", 70, 15, 12, false, White),
                          Arial("UNLIMITED", 436, 570, 9, false, White),
                          {"Level 1", 350, 200, "Comic Sans MS", 20, false, Orange}};
    EXPECT_EQ(Frame(game), banner);

    game.RunFor(2000); // the banner's freeze ends with the vehicle at its start
    EXPECT_FALSE(Form1->Timer2.Enabled());
    // After the freeze the three status texts remain and the banner text is gone.
    EXPECT_EQ(Frame(game).size(), 3u);
}

TEST(BattleScreens, TheBattleShowsAmmunitionPauseAndNoBannerWhileTheVehicleIsDown) {
    TGameDriver game;
    NewGame();
    game.RunFor(2100);
    G.Player->CurrentWeapon = 4;
    G.Player->Ammo[4] = 7;
    // The displayed score is the value decoded from G.Score, right-aligned in eight characters.
    G.Score = 1234 ^ ScoreMask;
    const Texts running = {Arial("    1234", 225, 15, 12, false, White),
                           Arial("  1", 70, 15, 12, false, White),
                           Arial("  7", 436, 570, 12, false, White)};
    EXPECT_EQ(Frame(game), running);

    // Neither Timer2 running nor the vehicle being down brings a banner back.
    Form1->Timer2.SetEnabled(true);
    G.PlayerDown = true;
    EXPECT_EQ(Frame(game), running);
    G.Paused = true;
    Texts paused = running;
    paused.push_back({"Pause", 360, 200, "Comic Sans MS", 25, true, Orange});
    EXPECT_EQ(Frame(game), paused);
}

TEST(BattleScreens, EscapeFromTheBattleAsksWithTheFieldFrozen) {
    TGameDriver game;
    NewGame();
    game.RunFor(2100);
    // Timer3 is switched on first so the test can show that LeaveGame switches it off.
    Form1->Timer3.SetEnabled(true);
    LeaveGame();
    EXPECT_EQ(G.CurrentScreen, "ExitGame?");
    EXPECT_EQ(G.MenuIndex, 1);
    EXPECT_TRUE(G.Paused);
    EXPECT_TRUE(Form1->Timer2.Enabled());
    EXPECT_FALSE(Form1->Timer3.Enabled());
    EXPECT_TRUE(Alive(G.AskBox));
    EXPECT_EQ(game.Platform.cursorCounter(), 0);
    EXPECT_FALSE(game.Platform.relativePointer());
    EXPECT_TRUE(Alive(G.Player));
}

TEST(BattleScreens, AnEndedGameGoesBackToTheMenuUnlessItBeatsTheTenthScore) {
    // A score of 10 only ties the last entry and goes to the menu; 11 beats it and opens the name
    // entry.
    for (const int32_t score : {10, 11}) { // the default table ends with 10
        SCOPED_TRACE(score);
        TGameDriver game;
        NewGame();
        game.RunFor(2100);
        G.Score = score ^ ScoreMask;
        G.GameEnded = true;
        G.MenuIndex = 2; // left on NO, then the game was lost
        LeaveGame();
        // One frame lets the battle's removals take effect, after which G.Player is null.
        game.RunFrames(1);
        EXPECT_FALSE(G.Player);
        EXPECT_EQ(game.Platform.cursorCounter(), 0);
        if (score == 10) {
            EXPECT_EQ(G.CurrentScreen, "Menu");
            EXPECT_EQ(G.Background->Image->Name(), "FonMenu");
            EXPECT_FALSE(G.GroundStrip);
            EXPECT_EQ(G.MenuIndex, 1);
            EXPECT_TRUE(G.MenuButtons[1]->Highlighted);
            EXPECT_FALSE(Form1->Timer2.Enabled());
        } else {
            EXPECT_EQ(G.CurrentScreen, "EnterName");
            EXPECT_EQ(G.MenuIndex, 1); // OK is the choice the entry starts on
            EXPECT_TRUE(G.SendTick->Shown);
            EXPECT_TRUE(Alive(G.AskBox));
            EXPECT_TRUE(G.Paused);
            EXPECT_TRUE(Form1->Timer2.Enabled());
            EXPECT_EQ(G.Background->Image->Name(), "FonGame");
        }
    }
}

// The banner of a vehicle that was never lost stays hidden, and goes with its battle all the same,
// straight to the menu or through the name entry.
TEST(BattleScreens, AGameGivenUpLeavesNoBannerBehind) {
    for (const int32_t score : {10, 11}) { // the default table ends with 10
        SCOPED_TRACE(score);
        TGameDriver game;
        NewGame();
        game.RunFor(2100);
        // A TSpriteRef held across the exit reads as false once its sprite has been removed.
        const TSpriteRef<TScrDie> banner = G.DieBanner;
        ASSERT_FALSE(banner->Visible);
        G.Score = score ^ ScoreMask;
        AbandonGame();
        // A score of 11 stops in the name entry, which has to be closed before the battle's
        // sprites go.
        if (G.CurrentScreen == "EnterName")
            EndNameEntry();
        game.RunFrames(2);
        EXPECT_FALSE(banner);
    }
}

TEST(BattleScreens, LeavingAGameWhoseVehicleIsGoneRemovesNothingTwice) {
    TGameDriver game;
    NewGame();
    // The vehicle is killed and, after one frame, already removed, so the exit below finds no
    // player to remove again.
    G.Player->Kill();
    game.RunFrames(1);
    ASSERT_FALSE(G.Player);
    G.GameEnded = true;
    EXPECT_NO_THROW(LeaveGame());
    EXPECT_EQ(G.CurrentScreen, "Menu");
}

TEST(BattleScreens, WithMusicOffNoSongIsLoaded) {
    TGameFolder folder;
    TGameDriver game(1, folder.Path);
    G.Config.Music = 0;
    // The song files are removed, so any attempt to load music fails.
    folder.Remove("Sound/2.xm");
    folder.Remove("Sound/1.xm");
    NewGame();
    G.GameEnded = true;
    LeaveGame();
    // With music off, a whole game starts and ends without an error box.
    EXPECT_TRUE(game.Platform.messageBoxes().empty());
    G.Config.Music = 1;
    NewGame();
    // With music on, the failed load shows one message and turns music off in the configuration.
    ASSERT_EQ(game.Platform.messageBoxes().size(), 1u);
    EXPECT_EQ(game.Platform.messageBoxes()[0].second, "Can't load music.");
    EXPECT_FALSE(G.Config.Music);
}

} // namespace
