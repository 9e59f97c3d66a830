#include "MenuActions.h"

#include "MouseControl.h"
#include "input/MenuLayout.h"
#include "online/SubmitScore.h"
#include "shell/ConfigFile.h"
#include "shell/Form1.h"
#include "shell/GameState.h"
#include "shell/Screens.h"
#include "shell/Settings.h"
#include "shell/Sound.h"

bool IsQuestion(const std::string& Screen) {
    return Screen == "Exit?" || Screen == "ExitGame?" || Screen == "EnterName" ||
           Screen == "Clear?";
}

void Beep() {
    PlaySoundIfOn("Beep");
}

void LightButton(int k, int Count) {
    for (int i = 1; i <= Count; ++i)
        if (G.MenuButtons[i])
            G.MenuButtons[i]->Highlighted = i == k;
}

void ClearAnswerHovers() {
    G.HoverNameField = G.HoverYes = G.HoverNo = false;
    G.HoverWindow = G.HoverFullScreen = false;
    G.HoverMusicOn = G.HoverMusicOff = G.HoverSoundOn = G.HoverSoundOff = false;
    G.HoverBack = false;
}

void ResumeGame() {
    G.CurrentScreen = "Game";
    SetCursorVisible(false);
    KillIfAny(G.AskBox);
    G.Paused = false;
    // A vehicle lost just before the question still comes back when its freeze ends.
    Form1->Timer2.SetEnabled(G.PlayerDown);
}

void AbandonGame() {
    G.GameEnded = true;
    Form1->Timer2.SetEnabled(false);
    G.Paused = false;
    KillIfAny(G.AskBox);
    LeaveGame();
}

void StayInMenu() {
    KillIfAny(G.AskBox);
    G.MenuIndex = 1;
    LightButton(1, 6);
    G.CurrentScreen = "Menu";
}

// The program ends even when the settings could not be saved: the player was told why.
void QuitProgram() {
    SaveConfig();
    Form1->Application.Terminate();
}

void AnswerClear(bool Ok) {
    if (Ok)
        ResetHiScores(G.Config);
    G.MenuIndex = 1;
    G.CurrentScreen = "HiScores";
    KillIfAny(G.AskBox);
}

// A save that fails is reported and the entry still ends, so the next key cannot add the same
// score twice. The result goes online first, and stays in the local table whatever came of that.
void EndNameEntry() {
    if (G.MenuIndex == 1) {
        if (G.Config.SendResult)
            SubmitScore(G.EnteredName, G.Score ^ ScoreMask, G.Config.PlayerName.Str());
        InsertHighScore(G.Config, G.Score, G.EnteredName);
        SaveConfig();
        G.SavedMenuIndex = 3;
        G.Sending = false;
    }
    KillIfAny(G.GroundStrip);
    KillIfAny(G.Bunker);
    KillIfAny(G.BunkerTop);
    KillIfAny(G.Background);
    G.SendTick->Shown = false;
    KillIfAny(G.AskBox);
    G.Background = new TFon(&Form1->DXSpriteEngine1.Engine, std::string(MenuLayout::Background));
    BuildMenu();
    if (G.SavedMenuIndex == 3) {
        G.MenuJustBuilt = false;
        DXDraw1Click();
    }
}
