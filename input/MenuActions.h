#pragma once

#include <string>

// What the keyboard and the mouse both do to the menus: the shared steps of their handlers.

// The screens that ask something: YES/NO or OK/CANCEL.
bool IsQuestion(const std::string& Screen);
// "Beep", when sound effects are on: every menu action that gives feedback.
void Beep();
// Lights exactly button k of the first Count buttons of the screen.
void LightButton(int k, int Count);
// Clears the hover flags of the Options words and the question answers.
void ClearAnswerHovers();
// The answers to "EXIT GAME?" in play: back to the battle, or the end of the game.
void ResumeGame();
void AbandonGame();
// The answers to "EXIT GAME?" on the menus: back to the menu, or the end of the program.
void StayInMenu();
void QuitProgram();
// Back from "Clear?" to the table; OK first puts back the default table.
void AnswerClear(bool Ok);
// The name entry is over: with OK the score joins the table and is saved, then the menus come
// back (with the table on show after OK).
void EndNameEntry();
