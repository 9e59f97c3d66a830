#pragma once

class TSprite;

// The screens: each builder tears down the menu screen being left and puts up its own.
void BuildMenu();
void BuildOptions();
void BuildHiScores();
void BuildHelp();
// Sets up a new battle and switches to it.
void NewGame();
// Freezes the battle and asks whether to leave it; once the game has ended, ends it for good
// with the name entry or the main menu.
void LeaveGame();
// Kills a sprite the screen may or may not have.
void KillIfAny(TSprite* Sprite);
// Asks a question ("Exit?", "ExitGame?" or "Clear?") in its box, the first answer selected.
void AskQuestion(const char* Screen);
// Shows or hides the mouse pointer whatever the show/hide balance was.
void SetCursorVisible(bool Show);
