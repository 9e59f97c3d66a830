/*
 * Turns mouse events into menu selections and actions, and into steering in the battle. A move
 * runs the current screen's pointer tests, which set the shared hover flags and G.MenuIndex. A
 * click then reads those and acts on the selection for that screen, which is also how a selection
 * made by keys is acted on. Releasing the right button outside the battle counts as a click.
 * G.MenuButtons must hold the screen's buttons from index 1 up, in the layout's order.
 */
#include "MouseControl.h"

#include "MenuActions.h"
#include "battle/BattleServices.h"
#include "input/MenuLayout.h"
#include "online/Links.h"
#include "platform/Keys.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "shell/WindowEvents.h"

#include <span>

namespace {

// Buttons whose pointer tests follow their pictures' sizes; the last one hit wins.
void HitButtons(std::span<const MenuLayout::TButton> Buttons, int X, int Y) {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        // Layout button i is G.MenuButtons[i + 1]; this test never reads slot 0.
        const int k = static_cast<int>(i) + 1;
        const TMenuB* button = G.MenuButtons[k];
        // The picture's size widens the area: for Start with a picture 100 wide, x from 244 to 242
        // + 100 = 342 hits.
        if (button && Buttons[i].Hit.Hits(X, Y, button->Width, button->Height)) {
            // When nothing is hit, MenuIndex keeps its previous value, so the selection passed on
            // below is unchanged.
            G.MenuIndex = static_cast<uint8_t>(k);
            G.HoverButton[k] = true;
        }
    }
    LightButton(G.MenuIndex, static_cast<int>(Buttons.size()));
}

// Sets a word's flag when the pointer is on it, and its row as the selection.
void HitWord(bool& Flag, const MenuLayout::THitArea& Area, uint8_t Index, int X, int Y) {
    // The flag is assigned on every test, so it drops once the pointer leaves the word; the two
    // words of a row share one index.
    Flag = Area.Hits(X, Y);
    if (Flag)
        G.MenuIndex = Index;
}

void HitOptions(int X, int Y) {
    using namespace MenuLayout;
    HitWord(G.HoverWindow, WindowHit, 1, X, Y);
    HitWord(G.HoverFullScreen, FullScreenHit, 1, X, Y);
    HitWord(G.HoverMusicOn, MusicOnHit, 2, X, Y);
    HitWord(G.HoverMusicOff, MusicOffHit, 2, X, Y);
    HitWord(G.HoverSoundOn, SoundOnHit, 3, X, Y);
    HitWord(G.HoverSoundOff, SoundOffHit, 3, X, Y);
    HitWord(G.HoverNameField, NameFieldHit, 4, X, Y);
    const TMenuB* back = G.MenuButtons[1];
    if (back && OptionsButtons[0].Hit.Hits(X, Y, back->Width, back->Height))
        G.MenuIndex = 5;
    // HoverBack follows the selection, not the pointer, so the back button stays lit after the
    // pointer leaves it until another row is hit.
    G.HoverBack = G.MenuIndex == 5;
    if (back)
        G.MenuButtons[1]->Highlighted = G.HoverBack;
}

void HitAnswers(int X, int Y) {
    // Both exit questions answer with YES/NO at one place, and every other question uses
    // OK/CANCEL, so 1 means YES or OK and 2 means NO or CANCEL.
    const bool exit = G.CurrentScreen == "Exit?" || G.CurrentScreen == "ExitGame?";
    HitWord(G.HoverYes, exit ? MenuLayout::YesHit : MenuLayout::OkHit, 1, X, Y);
    HitWord(G.HoverNo, exit ? MenuLayout::NoHit : MenuLayout::CancelHit, 2, X, Y);
    // On the exit questions the tick flag keeps its old value; elsewhere it is true only on the
    // name entry.
    if (!exit)
        G.HoverSendTick = G.CurrentScreen == "EnterName" && MenuLayout::SendTickHit.Hits(X, Y);
}

bool AnyHover() {
    // Tells whether the last pointer tests left anything under the pointer; DXDraw1Click uses this
    // to drop clicks on empty space.
    for (const bool hover : G.HoverButton)
        if (hover)
            return true;
    return G.HoverWindow || G.HoverFullScreen || G.HoverMusicOn || G.HoverMusicOff ||
           G.HoverSoundOn || G.HoverSoundOff || G.HoverNameField || G.HoverBack || G.HoverYes ||
           G.HoverNo || G.HoverSendTick;
}

void SwitchDisplay(bool Windowed) {
    // Nothing happens when the mode already matches, so clicking the current mode does not apply
    // the display mode again.
    if ((G.Config.Windowed != 0) == Windowed)
        return;
    G.Config.Windowed = Windowed;
    ApplyDisplayMode();
}

void ClickOptions() {
    // Hover flags are checked first. Rows 4 and 5 act on MenuIndex instead, so they respond
    // whenever the selection is there.
    if (G.HoverMusicOn)
        SwitchMusic(true);
    else if (G.HoverMusicOff)
        SwitchMusic(false);
    else if (G.HoverSoundOn)
        G.Config.Sound = 1;
    else if (G.HoverSoundOff)
        G.Config.Sound = 0;
    else if (G.HoverWindow)
        SwitchDisplay(true);
    else if (G.HoverFullScreen)
        SwitchDisplay(false);
    else if (G.MenuIndex == 4)
        G.EditingName = true;
    else if (G.MenuIndex == 5) {
        // Told that the save failed, the player stays with the settings; Escape leaves unsaved.
        if (SaveConfig())
            BuildMenu();
    }
}

void ClickMenu() {
    // The cases follow the order of MainButtons: Start, Opt, HScores, Help, Visit, Exit.
    switch (G.MenuIndex) {
    case 1:
        NewGame();
        break;
    case 2:
        BuildOptions();
        break;
    case 3:
        BuildHiScores();
        break;
    case 4:
        BuildHelp();
        break;
    case 5:
        OpenHomePage();
        break;
    case 6:
        AskQuestion("Exit?");
        break;
    default:
        break;
    }
}

void TurnHelpPage(int Step) {
    // The number changes before the new sprite is made, because THlp reads G.HelpPageNo in its
    // constructor. The old page is killed first.
    G.HelpPageNo = static_cast<uint8_t>(G.HelpPageNo + Step);
    if (G.HelpPage)
        G.HelpPage->Kill();
    G.HelpPage = new THlp(&Form1->DXSpriteEngine1.Engine);
}

void ClickHelp() {
    // Pages run from 1 to HelpPageCount, so Previous does nothing on page 1 and Next does nothing
    // on page 6.
    if (G.MenuIndex == 1 && G.HelpPageNo >= 2)
        TurnHelpPage(-1);
    else if (G.MenuIndex == 2 && G.HelpPageNo < MenuLayout::HelpPageCount)
        TurnHelpPage(1);
    else if (G.MenuIndex == 3)
        BuildMenu();
}

void ClickHiScores() {
    if (G.MenuIndex == 1)
        AskQuestion("Clear?");
    else if (G.MenuIndex == 2)
        OpenWorldScores();
    else if (G.MenuIndex == 3)
        BuildMenu();
}

// Half the vertical movement aims the gun, within the gun's own limits; any sideways movement
// drives one step, unless the key of that direction already drives.
void SteerAndAim(int DX, int DY) {
    TPlayer* player = G.Player;
    if (!player)
        return;
    // Integer halving truncates toward zero: DY 5 turns the gun by 2, and DY 1 or -1 does not turn
    // it at all.
    player->GunAngle += DY / 2;
    LimitGunAngle(*player);
    // Each move event gives one DriveStep, whatever the size of DX. The MouseDrive flags record
    // which way the mouse last drove.
    if (DX > 0 && !InputRight()) {
        G.MouseDriveLeft = false;
        G.MouseDriveRight = true;
        player->DriveStep(true);
    } else if (DX < 0 && !InputLeft()) {
        G.MouseDriveRight = false;
        G.MouseDriveLeft = true;
        player->DriveStep(false);
    }
}

} // namespace

void DXDraw1MouseMove(int X, int Y, int DX, int DY) {
    // Steering needs the battle screen and Timer2 stopped. The battle screen then returns below
    // without running the menu tests or the beep.
    if (G.CurrentScreen == "Game" && !Form1->Timer2.Enabled())
        SteerAndAim(DX, DY);
    const uint8_t oldIndex = G.MenuIndex;
    // Button flags are cleared on every move, so only the buttons under the pointer now stay set.
    G.HoverButton.fill(false);
    const std::string& screen = G.CurrentScreen;
    if (screen == "Menu")
        HitButtons(MenuLayout::MainButtons, X, Y);
    else if (screen == "Options")
        HitOptions(X, Y);
    else if (screen == "HiScores")
        HitButtons(MenuLayout::HiScoresButtons, X, Y);
    else if (screen == "Help")
        HitButtons(MenuLayout::HelpButtons, X, Y);
    else if (IsQuestion(screen))
        HitAnswers(X, Y);
    else
        return;
    // The beep sounds only when the selection changes, not on every move over the same item.
    if (G.MenuIndex != oldIndex)
        Beep();
}

void DXDraw1Click() {
    G.EditingName = false;
    // A click over nothing is dropped unless MenuJustBuilt is false. That one click goes through
    // whatever is hovered, and the flag is set again for the next click.
    if (!AnyHover() && G.MenuJustBuilt)
        return;
    G.MenuJustBuilt = true;
    const std::string screen = G.CurrentScreen;
    // After the final game-over message, any click stops Timer3, removes the question box and
    // leaves the battle.
    if (screen == "GameOver2") {
        Form1->Timer3.SetEnabled(false);
        if (G.AskBox)
            G.AskBox->Kill();
        LeaveGame();
        return;
    }
    if (screen == "EnterName") {
        // On the name entry, a click on the tick only toggles sending. Any other click acts as
        // Enter, by posting a Return release.
        if (G.HoverSendTick) {
            G.Config.SendResult = !G.Config.SendResult;
            return;
        }
        Beep();
        Form1->Platform.postKeyUp(platform::vk::Return);
        return;
    }
    // Clicks do nothing in the battle, on the first game-over screen or when no screen is set.
    if (screen == "Game" || screen == "GameOver" || screen.empty())
        return;
    Beep();
    // On these questions, 1 is the first answer; any other selection, including none, takes the
    // second.
    if (screen == "ExitGame?")
        G.MenuIndex == 1 ? AbandonGame() : ResumeGame();
    else if (screen == "Exit?")
        G.MenuIndex == 1 ? QuitProgram() : StayInMenu();
    else if (screen == "Menu")
        ClickMenu();
    else if (screen == "Options")
        ClickOptions();
    else if (screen == "Clear?") {
        // Clear? acts only on 1 (clear) or 2 (keep); any other selection ignores the click.
        if (G.MenuIndex == 1 || G.MenuIndex == 2)
            AnswerClear(G.MenuIndex == 1);
    } else if (screen == "HiScores")
        ClickHiScores();
    else if (screen == "Help")
        ClickHelp();
}

void DXDraw1MouseDown(platform::MouseButton Button) {
    if (Button == platform::MouseButton::Left)
        G.MouseLeftDown = true;
    else if (Button == platform::MouseButton::Right)
        G.MouseRightDown = true;
}

void DXDraw1MouseUp(platform::MouseButton Button) {
    if (Button == platform::MouseButton::Left) {
        G.MouseLeftDown = false;
    } else if (Button == platform::MouseButton::Right) {
        G.MouseRightDown = false;
        // Outside the battle, releasing the right button acts as a click; the left button only
        // clears its held flag here.
        if (G.CurrentScreen != "Game")
            DXDraw1Click();
    }
}

void MouseButtonsReleased() {
    G.MouseLeftDown = false;
    G.MouseRightDown = false;
}

void FormMouseWheelDown() {
    // Nothing changes while there is no vehicle or it has been killed.
    if (G.Player && !G.Player->Killed())
        NextWeapon();
}
