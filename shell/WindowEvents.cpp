#include "WindowEvents.h"

#include "Form1.h"
#include "GameState.h"
#include "Screens.h"
#include "Settings.h"

void Timer2Timer() {
    if (G.Paused)
        return;
    Form1->Timer2.SetEnabled(false);
    G.PlayerDown = false;
    if (G.DieBanner)
        G.DieBanner->Visible = false;
    if (G.Player) {
        G.Player->Shown = true;
        G.Player->X = VehicleStartX;
        G.Player->Y = GroundLineY - G.Player->Height;
    }
    G.CurrentScreen = "Game";
}

void Timer3Timer() {
    if (G.CurrentScreen != "GameOver") {
        G.CurrentScreen = "GameOver2";
        return;
    }
    Form1->Timer2.SetEnabled(false);
    if (G.AskBox)
        G.AskBox->Kill();
    LeaveGame();
}

void FormCloseQuery() {
    const std::string& screen = G.CurrentScreen;
    if (screen == "Game" || screen == "ExitGame?" || screen == "GameOver" || screen == "EnterName")
        return;
    // Asked again, the question stays with its one box and its buttons; YES is chosen afresh.
    if (screen == "Exit?") {
        G.KeyCodeSum = 0;
        G.MenuIndex = 1;
        return;
    }
    // A start-up that failed before the menu leaves nothing to go back to.
    if (screen.empty()) {
        Form1->Application.Terminate();
        return;
    }
    if (screen == "Clear?") {
        // The question box goes with its question; the table's panel goes with the menu.
        if (G.AskBox)
            G.AskBox->Kill();
        G.CurrentScreen = "HiScores";
    }
    if (G.CurrentScreen != "Menu")
        BuildMenu();
    AskQuestion("Exit?");
}

void FormDeactivate() {
    G.Paused = true;
    Form1->Timer2.SetEnabled(true);
}

void WMGetSysCommand(int Command) {
    if (Command == platform::SC_MAXIMIZE) {
        G.Config.Windowed = 0;
        ApplyDisplayMode();
    } else if (Command == platform::SC_MINIMIZE && G.CurrentScreen == "Game") {
        G.Paused = true;
        Form1->Timer2.SetEnabled(true);
    }
}

void ApplyDisplayMode() {
    Form1->DXTimer1.SetEnabled(false);
    Form1->DXDraw1.FullScreen = !G.Config.Windowed;
    Form1->DXDraw1.Initialize();
    if (Form1->DXDraw1.FullScreen && !Form1->Platform.fullScreen()) {
        // The settings say what the player sees, so the next start does not ask again.
        G.Config.Windowed = 1;
        Form1->DXDraw1.FullScreen = false;
        Form1->ShowMessage(FullScreenRefusedText);
    }
    SaveConfig();
    Form1->DXTimer1.SetEnabled(true);
}

void SessionEnd() {
    SaveConfig();
    Form1->Application.Terminate();
}
