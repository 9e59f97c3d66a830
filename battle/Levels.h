#pragma once

// Ends the level in play (or, with Level 0, starts the game's first one): the next level's
// difficulty, the bunker's extra strength, and the field frozen under the level banner.
void StartNextLevel();

// A destroyed aircraft counts towards the end of the level.
void CountLevelKill();
// On a soldier level (every third), so many soldiers make one counted kill.
void CountSoldierKill();

// Once a frame of the running battle: the draws that bring supply transports, aircraft of the
// level's kinds and troop carriers.
void SpawnStep();
