#pragma once

#include <initializer_list>
#include <string>

// The files the game reads from its folder, as the build makes them, except for the sound
// effects and songs: small known ones, so tests can check what comes out of the speakers.
inline constexpr std::initializer_list<const char*> GameFiles = {
    "Data/MData.dxg", "Data/GData.dxg", "Sound/GSnd.dxg", "Sound/1.xm", "Sound/2.xm"};

// A game folder of a test's own, holding copies of some of the game's files; removed with it.
class TGameFolder {
  public:
    explicit TGameFolder(std::initializer_list<const char*> Files = GameFiles);
    ~TGameFolder();
    TGameFolder(const TGameFolder&) = delete;
    TGameFolder& operator=(const TGameFolder&) = delete;

    void Copy(const char* File) const;
    void Remove(const char* File) const;

    std::string Path; // with the trailing slash
};
