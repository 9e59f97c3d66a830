/*
 * Drives the menus through pad buttons with TMenuDriver and checks the screen and menu index each
 * button leaves. Every button goes through Pad, which reports a release at the platform's current
 * time and then runs the driver on, so the tests read state only after the game has answered. A
 * table covers the main menu, the exit question, the options, the scores and the help pages. Two
 * further tests check the highlight and beep after a move, and that in play only Start counts.
 */
#include "MenuDriver.h"

#include "input/MenuActions.h"
#include "tests/shell/ScreenTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using platform::PadButton;

// Presses nothing but lets the button go, as the pad reports it; then lets the game answer.
void Pad(TMenuDriver& game, PadButton button) {
    // The release is stamped with the platform's current milliseconds.
    game.Platform.releasePadButton(game.Platform.milliseconds(), button);
    game.RunFor(5);
}

TEST(PadCommands, ThePadDrivesEveryMenuLikeTheKeys) {
    struct TCase {
        const char* What;
        std::function<void()> Enter;
        uint8_t From;
        PadButton Button;
        const char* Screen;
        uint8_t To;
    };
    const TCase cases[] = {
        {"down selects the second item", [] {}, 1, PadButton::DPadDown, "Menu", 2},
        {"up goes round to the last", [] {}, 1, PadButton::DPadUp, "Menu", 6},
        {"south starts a game", [] {}, 1, PadButton::South, "Game", 1},
        {"east asks to leave", [] {}, 1, PadButton::East, "Exit?", 1},
        {"start does nothing in the menu", [] {}, 1, PadButton::Start, "Menu", 1},
        {"west does nothing in the menu", [] {}, 2, PadButton::West, "Menu", 2},
        {"right picks NO", [] { AskQuestion("Exit?"); }, 1, PadButton::DPadRight, "Exit?", 2},
        {"left picks YES", [] { AskQuestion("Exit?"); }, 2, PadButton::DPadLeft, "Exit?", 1},
        {"east stays", [] { AskQuestion("Exit?"); }, 1, PadButton::East, "Menu", 1},
        {"south on BACK of the options", [] { BuildOptions(); }, 5, PadButton::South, "Menu", 1},
        {"east leaves the scores", [] { BuildHiScores(); }, 1, PadButton::East, "Menu", 1},
        {"right turns the help page", [] { BuildHelp(); }, 1, PadButton::DPadRight, "Help", 2},
    };
    // Each row gets a fresh driver, so no screen or index carries over from the row before. Enter
    // then opens the screen under test, and From sets the highlight before the button is pressed.
    // For example, up from item 1 wraps round to item 6.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TMenuDriver game;
        c.Enter();
        G.MenuIndex = c.From;
        Pad(game, c.Button);
        EXPECT_EQ(G.CurrentScreen, c.Screen);
        // On the game screen the index is not compared, so the To of the start-game row is never
        // checked.
        if (G.CurrentScreen != "Game") {
            EXPECT_EQ(G.MenuIndex, c.To);
        }
    }
}

TEST(PadCommands, DownOnTheMainMenuLightsTheSecondItem) {
    TMenuDriver game;
    Pad(game, PadButton::DPadDown);
    EXPECT_EQ(LitButtons(), 2);
    EXPECT_TRUE(game.Beeped());
}

TEST(PadCommands, InPlayOnlyStartCountsAndItAsksToLeave) {
    TMenuDriver game;
    Pad(game, PadButton::South); // START GAME
    ASSERT_EQ(G.CurrentScreen, "Game");
    game.RunFor(2100);
    for (const PadButton button : {PadButton::South, PadButton::East, PadButton::West,
                                   PadButton::DPadUp, PadButton::DPadLeft, PadButton::Back}) {
        Pad(game, button);
        EXPECT_EQ(G.CurrentScreen, "Game") << static_cast<int>(button);
    }
    EXPECT_FALSE(G.Paused);

    // Start alone opens the leave question, and East answers it as Escape would, going back to
    // play still unpaused.
    Pad(game, PadButton::Start);
    EXPECT_EQ(G.CurrentScreen, "ExitGame?");
    game.RunFrames(1);
    const std::vector<TExpectedText> shown = ShownTexts(game.Platform);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const TExpectedText& t) { return t.Text == "EXIT GAME?"; }));
    Pad(game, PadButton::East); // NO, as Escape
    EXPECT_EQ(G.CurrentScreen, "Game");
    EXPECT_FALSE(G.Paused);
}

} // namespace
