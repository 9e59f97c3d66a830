#pragma once

#include <string>

// Sound effects and music as the game code uses them; all on the window's thread.

// The songs, in the game's folder.
inline constexpr const char* MenuSong = "Sound/1.xm";
inline constexpr const char* GameSong = "Sound/2.xm";

// Plays the named effect once; "Wave '%s' not found" when the list has no such name.
void PlaySound(const std::string& Name);
// What every effect of the game goes through: nothing is looked up while effects are off.
void PlaySoundIfOn(const std::string& Name);
void StopAllSounds();
// Loads and plays a song; when it cannot be loaded, says "Can't load music." and turns the
// music off.
void StartMusic(const std::string& FileName);
// The music switch of the Options screen: on plays the song loaded last again (or tries the
// menu song when none loaded), off stops it.
void SwitchMusic(bool On);
