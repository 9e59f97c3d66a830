#pragma once

// The player's settings and score table as the game keeps them: read once at start-up and
// written whole when they are saved.

// Reads "Config.cfg" from G.SettingsDir (or, while there is none, from G.SettingsBeforeDir) into
// G.Config, writing the defaults when there is no usable file; says at once when the folder will
// not take saves.
void LoadConfig();
// Writes G.Config; when it cannot, says why in a message box and returns false. What is in
// memory stays as it was, and so does the file already there.
bool SaveConfig();
