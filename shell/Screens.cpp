/*
 * Builds and tears down the menu screens and the battle. Sprites are created under the sprite
 * engine's root and kept in G so later calls can kill them. Each menu builder kills the buttons of
 * the screen being left, adds its own panel and buttons, and saves the main-menu item in
 * SavedMenuIndex, which BuildMenu restores. NewGame sets up a battle; LeaveGame either asks about
 * leaving or ends the game with name entry or a return to the menu. BuildMenu and EnterSubScreen
 * dereference a button by index, so that index must name a created button.
 */
#include "Screens.h"

#include "ConfigFile.h"
#include "Form1.h"
#include "GameState.h"
#include "Sound.h"
#include "battle/Levels.h"
#include "input/MenuLayout.h"

#include <span>

namespace {

// Every sprite made here is a child of the engine's root sprite.
TSprite* Engine() {
    return &Form1->DXSpriteEngine1.Engine;
}

// Fills MenuButtons[1..] with the buttons of a screen, in their order.
void CreateButtons(std::span<const MenuLayout::TButton> Buttons) {
    // Button k of the span goes to slot k + 1, so slot 0 stays unused and at most six buttons fit
    // the seven-slot array.
    for (size_t k = 0; k < Buttons.size(); ++k) {
        const MenuLayout::TPlace& place = Buttons[k].Place;
        G.MenuButtons[k + 1] =
            new TMenuB(Engine(), static_cast<uint16_t>(place.X), static_cast<uint16_t>(place.Y),
                       std::string(place.Picture));
    }
}

// Empty slots are skipped, and the references themselves are left as they are.
void KillButtons(int Count) {
    for (int k = 1; k <= Count; ++k)
        if (G.MenuButtons[k])
            G.MenuButtons[k]->Kill();
}

// The sub-screens are entered only from the main menu, whose item they remember; each starts
// on its back button.
void EnterSubScreen(const char* Screen, uint8_t Index, int BackButton) {
    // The back button must already be in MenuButtons[BackButton]; the saved index is the main-menu
    // item to come back to.
    G.MenuButtons[BackButton]->Highlighted = true;
    G.SavedMenuIndex = G.MenuIndex;
    G.MenuIndex = Index;
    G.CurrentScreen = Screen;
}

} // namespace

void BuildMenu() {
    G.EditingName = false;
    G.HoverNameField = G.HoverYes = G.HoverNo = false;
    G.HoverWindow = G.HoverFullScreen = false;
    G.HoverMusicOn = G.HoverSoundOn = G.HoverMusicOff = G.HoverSoundOff = false;
    // Only the sub-screens' sprites are removed here; coming from the battle or a question,
    // nothing is killed before the main buttons are made.
    if (G.CurrentScreen == "Options") {
        KillButtons(1);
        KillIfAny(G.OptionsBack);
    } else if (G.CurrentScreen == "HiScores") {
        KillButtons(3);
        KillIfAny(G.HiScoresBack);
    } else if (G.CurrentScreen == "Help") {
        KillButtons(3);
        KillIfAny(G.HelpBack);
        KillIfAny(G.HelpPage);
    }
    CreateButtons(MenuLayout::MainButtons);
    // SavedMenuIndex was stored on entering a sub-screen, or set to 1 by NewGame, so the menu
    // returns on the item that was left.
    G.MenuIndex = G.SavedMenuIndex;
    // Resetting the sum hides the credit line until the keys are typed again.
    G.KeyCodeSum = 0;
    G.MenuButtons[G.MenuIndex]->Highlighted = true;
    G.MenuJustBuilt = true;
    G.CurrentScreen = "Menu";
}

void BuildOptions() {
    // KillButtons(6) removes all of the main menu's buttons.
    KillButtons(6);
    G.OptionsBack = new TFonB(Engine(), std::string(MenuLayout::OptionsPanel));
    CreateButtons(MenuLayout::OptionsButtons);
    // Options opens with MenuIndex 5 and its back button, button 1, lit; High Scores and Help use
    // index 3 and button 3.
    EnterSubScreen("Options", 5, 1);
}

void BuildHiScores() {
    KillButtons(6);
    G.HiScoresBack = new TFonB(Engine(), std::string(MenuLayout::HiScoresPanel));
    CreateButtons(MenuLayout::HiScoresButtons);
    EnterSubScreen("HiScores", 3, 3);
}

void BuildHelp() {
    KillButtons(6);
    G.HelpBack = new TFonB(Engine(), std::string(MenuLayout::HelpPanel));
    CreateButtons(MenuLayout::HelpButtons);
    G.HelpPageNo = 1;
    G.HelpPage = new THlp(Engine());
    EnterSubScreen("Help", 3, 3);
}

void NewGame() {
    G.SetNewGameTuning();
    KillIfAny(G.Background);
    KillButtons(6);
    G.Background = new TFon(Engine(), "FonGame");
    G.Bunker = new TBunker(Engine());
    G.BunkerTop = new TBunkerVerh(Engine());
    G.GroundStrip = new TNiz(Engine());
    G.Player = new TPlayer(Engine());
    // Storing ScoreMask means a plain score of 0, since 0 XOR ScoreMask is ScoreMask.
    G.Score = ScoreMask;
    G.Level = 0;
    G.Paused = false;
    G.GameEnded = false;
    // A game lost with its vehicle down must not leave the next one starting down.
    G.PlayerDown = false;
    SetCursorVisible(false);
    if (G.Config.Music)
        StartMusic(G.AppDir + GameSong);
    // Every weapon starts empty except weapon 1, whose count the panel never shows because it
    // reads UNLIMITED.
    G.Player->Ammo.fill(0);
    G.Player->Ammo[1] = 10;
    G.Sending = false;
    G.Stripe1 = new TPolosa1(Engine());
    G.Stripe2 = new TPolosa2(Engine());
    G.LivesIcon = new TLifes(Engine());
    G.Player->Lives = 3;
    G.Player->CurrentWeapon = 1;
    G.DieBanner = new TScrDie(Engine());
    G.Player->WeaponCycle = G.Player->CurrentWeapon;
    G.Player->Gun->FireRate = 3;
    G.BunkerHealth = 360;
    // Called last, once the vehicle, bunker, lives, weapon and tuning are all set.
    StartNextLevel();
    // Whenever this battle ends back at the menu, the first item is highlighted.
    G.SavedMenuIndex = 1;
    G.CurrentScreen = "Game";
}

void LeaveGame() {
    if (G.Config.Sound)
        StopAllSounds();
    SetCursorVisible(true);
    // Paused together with a running Timer2 freezes the battle; Timer2Timer does nothing while
    // Paused is set.
    G.Paused = true;
    Form1->Timer2.SetEnabled(true);
    Form1->Timer3.SetEnabled(false);
    // A game still in progress only asks the question; the battle's sprites stay up behind it.
    if (!G.GameEnded) {
        AskQuestion("ExitGame?");
        return;
    }
    // From here the game is over: the freeze timer stops and the player is removed.
    Form1->Timer2.SetEnabled(false);
    RemovePlayer();
    if (ReachesHiScores(G.Config, G.Score)) {
        G.CurrentScreen = "EnterName";
        if (G.Config.Music)
            StartMusic(G.AppDir + MenuSong);
        // Paused and Timer2 are set again because the freeze timer was stopped just above.
        G.Paused = true;
        Form1->Timer2.SetEnabled(true);
        // G.SendTick is dereferenced without a check, so it must exist by this point.
        G.SendTick->Shown = true;
        G.AskBox = new TAsk(Engine(), std::string(MenuLayout::AskBox.Picture));
        // The entry starts on OK, whatever was selected when the game was left.
        G.MenuIndex = 1;
        return;
    }
    // The battle scenery is replaced by the menu background; BuildMenu then sees no sub-screen
    // name and kills nothing more.
    KillIfAny(G.GroundStrip);
    KillIfAny(G.Background);
    KillIfAny(G.Bunker);
    KillIfAny(G.BunkerTop);
    G.Background = new TFon(Engine(), std::string(MenuLayout::Background));
    if (G.Config.Music)
        StartMusic(G.AppDir + MenuSong);
    BuildMenu();
}

void AskQuestion(const char* Screen) {
    // Each call creates a new box sprite; FormCloseQuery returns early on "Exit?" rather than call
    // this again.
    G.MenuIndex = 1;
    G.CurrentScreen = Screen;
    G.AskBox = new TAsk(Engine(), std::string(MenuLayout::AskBox.Picture));
}

// The hidden pointer is the battle's: held in the window, it reports movement only, for steering.
void KillIfAny(TSprite* Sprite) {
    if (Sprite)
        Sprite->Kill();
}

void SetCursorVisible(bool Show) {
    // Relative pointer mode is on exactly while the pointer is hidden.
    platform::Pointer& pointer = Form1->Platform;
    pointer.setRelative(!Show);
    // One show call first reads the current show/hide count; showing then repeats until the count
    // is 0 or more, and hiding calls hide until it drops below 0, so earlier unbalanced calls make
    // no difference.
    int counter = pointer.showCursor(true);
    if (Show)
        while (counter < 0)
            counter = pointer.showCursor(true);
    else
        while (counter >= 0)
            counter = pointer.showCursor(false);
}
