#pragma once

// Ends the level in play (or, with Level 0, starts the game's first one): the next level's
// difficulty, the bunker's extra strength, and the field frozen under the level banner.
void StartNextLevel();
