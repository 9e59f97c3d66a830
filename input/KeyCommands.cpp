/*
 * Turns each released key into a menu or battle command by reading and changing the shared state
 * G. FormKeyUp handles the game-over screen by itself. Otherwise it runs a fixed order of steps:
 * arrows, the Y/N mapping, Escape, Alt+Return, pause, name typing and finally Enter or Space. One
 * key can pass several of these steps. On Options, Enter switches a row by posting an arrow's
 * key-up to the platform.
 */
#include "KeyCommands.h"

#include "MenuActions.h"
#include "MouseControl.h"
#include "platform/Keys.h"
#include "shell/Config.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/WindowEvents.h"

namespace {

namespace vk = platform::vk;

// Left picks WINDOW, music ON or sound ON; Right the other word of the row. The click does it.
void PickWord(bool Left) {
    // Beeps even on rows past 3, where the default case returns without a click.
    Beep();
    G.MenuJustBuilt = false;
    switch (G.MenuIndex) {
    case 1:
        G.HoverWindow = Left;
        G.HoverFullScreen = !Left;
        break;
    case 2:
        G.HoverMusicOn = Left;
        G.HoverMusicOff = !Left;
        break;
    case 3:
        G.HoverSoundOn = Left;
        G.HoverSoundOff = !Left;
        break;
    default:
        return;
    }
    DXDraw1Click();
}

void Sideways(bool Left) {
    ClearAnswerHovers();
    const std::string& screen = G.CurrentScreen;
    // On Help and the questions an arrow only moves away from the far answer: Left from 2 to 1,
    // Right from 1 to 2. From anywhere else nothing happens.
    const uint8_t from = Left ? 2 : 1;
    if (screen == "Options") {
        PickWord(Left);
    } else if (screen == "Help" && G.MenuIndex == from) {
        Beep();
        G.MenuIndex = Left ? 1 : 2;
        G.MenuButtons[1]->Highlighted = Left;
        G.MenuButtons[2]->Highlighted = !Left;
    } else if (IsQuestion(screen) && G.MenuIndex == from) {
        Beep();
        G.MenuIndex = Left ? 1 : 2;
    }
}

// Moves the selection one item up or down a screen's list, round from end to end.
void Step(int Count, bool Up) {
    Beep();
    if (Up)
        G.MenuIndex = static_cast<uint8_t>(G.MenuIndex <= 1 ? Count : G.MenuIndex - 1);
    else
        G.MenuIndex = static_cast<uint8_t>(G.MenuIndex >= Count ? 1 : G.MenuIndex + 1);
}

void Vertical(bool Up) {
    const std::string& screen = G.CurrentScreen;
    // Only Up clears the hover flags and the hovered buttons; Down leaves them set.
    if (Up) {
        ClearAnswerHovers();
        G.HoverButton.fill(false);
    }
    if (screen == "Menu") {
        Step(6, Up);
        LightButton(G.MenuIndex, 6);
    } else if (screen == "Options") {
        Step(5, Up);
        // Button 1 is lit only while the fifth row is selected.
        G.MenuButtons[1]->Highlighted = G.MenuIndex == 5;
    } else if (screen == "HiScores") {
        Step(3, Up);
        LightButton(G.MenuIndex, 3);
    } else if (screen == "Help" && (Up || G.MenuIndex == 1 || G.MenuIndex == 2)) {
        // On Help, Up always selects 1; Down goes to 3, and only from 1 or 2.
        Beep();
        G.MenuIndex = Up ? 1 : 3;
        LightButton(G.MenuIndex, 3);
    }
}

void Escape() {
    const std::string& screen = G.CurrentScreen;
    if (screen == "Exit?")
        StayInMenu();
    else if (screen == "ExitGame?")
        ResumeGame();
    else if (screen == "Clear?")
        AnswerClear(false);
    else if (screen == "Menu")
        AskQuestion("Exit?");
    else if (screen == "Game")
        LeaveGame();
    else if (screen == "Options" || screen == "HiScores" || screen == "Help")
        BuildMenu();
}

void TypeIntoPlayerName(int Key) {
    std::string name = G.Config.PlayerName.Str();
    TypeInto(name, Key);
    G.Config.PlayerName.Assign(name);
}

// Enter or Space on the selected item.
void Activate() {
    const std::string& screen = G.CurrentScreen;
    if (screen == "Options") {
        // Enter switches a row's setting by sending the arrow towards its other word.
        auto other = [](bool on) { Form1->Platform.postKeyUp(on ? vk::Right : vk::Left); };
        switch (G.MenuIndex) {
        case 1:
            // A row that is on sends Right, towards its off word; a row that is off sends Left.
            other(G.Config.Windowed != 0);
            break;
        case 2:
            other(G.Config.Music != 0);
            break;
        case 3:
            other(G.Config.Sound != 0);
            break;
        case 4:
            G.EditingName = !G.EditingName;
            break;
        case 5:
            BuildMenu(); // leaving by key keeps the settings unsaved until the next save
            break;
        default:
            break;
        }
    } else if (screen == "Clear?") {
        Beep();
        AnswerClear(G.MenuIndex == 1);
    } else if (screen == "EnterName") {
        EndNameEntry();
    } else if (screen == "ExitGame?") {
        G.MenuIndex == 1 ? AbandonGame() : ResumeGame();
    } else if (screen == "Exit?") {
        G.MenuIndex == 1 ? QuitProgram() : StayInMenu();
    } else {
        G.MenuJustBuilt = false;
        DXDraw1Click();
    }
}

} // namespace

void TypeInto(std::string& Name, int Key) {
    // Backspace on an empty name does nothing.
    if (Key == vk::Back) {
        if (!Name.empty())
            Name.pop_back();
        return;
    }
    if (Key < vk::LetterA || Key > 100)
        return;
    // A key past the length limit is dropped; it does not replace the last character.
    if (Name.size() < MaxNameLength)
        Name += static_cast<char>(Name.empty() ? Key : Key + 32);
}

void FormKeyUp(int Key, bool Alt) {
    // Any released key on this screen ends the game and returns at once, so none of the later
    // steps see that key.
    if (G.CurrentScreen == "GameOver2") {
        Form1->Timer3.SetEnabled(false);
        if (G.AskBox)
            G.AskBox->Kill();
        LeaveGame();
        return;
    }
    if (Key == vk::Left || Key == vk::Right)
        Sideways(Key == vk::Left);
    else if (Key == vk::Up || Key == vk::Down)
        Vertical(Key == vk::Up);
    // Every released key is added, Y and N included, before they are mapped.
    G.KeyCodeSum += Key;

    // Y and N answer the two exit questions as Return and Escape, acting on whichever item is
    // selected.
    if (G.CurrentScreen == "Exit?" || G.CurrentScreen == "ExitGame?") {
        if (Key == 'Y')
            Key = vk::Return;
        else if (Key == 'N')
            Key = vk::Escape;
    }
    if (Key == vk::Escape) {
        // Read before Escape changes the screen; once the game has been resumed, the handler stops
        // here.
        const bool resumed = G.CurrentScreen == "ExitGame?";
        Escape();
        if (resumed)
            return;
    }
    // Alt with Return switches the display mode, and the Alt test at the end keeps it from also
    // activating the item.
    if (Key == vk::Return && Alt) {
        G.Config.Windowed = !G.Config.Windowed;
        ApplyDisplayMode();
    }
    if (Key == 'P' && G.CurrentScreen == "Game") {
        G.Paused = !G.Paused;
        // Unpausing a vehicle that is down still lets its freeze end with the respawn.
        Form1->Timer2.SetEnabled(G.Paused || G.PlayerDown);
    }
    // While the name is being edited, every key, arrows included, is offered to TypeInto, which
    // keeps only Backspace and letter codes.
    if (G.EditingName)
        TypeIntoPlayerName(Key);
    if (G.CurrentScreen == "EnterName")
        TypeInto(G.EnteredName, Key);
    if ((Key == vk::Return || Key == vk::Space) && !Alt)
        Activate();
}
