#pragma once

#include "sprites/archive/PictureArchive.h"
#include "sprites/archive/WaveArchive.h"

#include <string>
#include <string_view>
#include <vector>

// The text that `pack` turns into an archive and `extract` writes: one item per line, files
// named relative to the manifest. Described for modders in README.md beside it.
enum class TArchiveKind { Pictures, Sounds };

struct TManifestPicture {
    TPictureEntry Entry; // everything but the picture itself
    std::string File;    // empty: the item has no picture
};

struct TManifestSound {
    TWaveEntry Entry; // everything but the wave itself
    std::string File; // empty: the item has no wave
};

struct TManifest {
    TArchiveKind Kind = TArchiveKind::Pictures;
    std::string ColorTableFile; // pictures only; empty: all zero
    std::vector<TManifestPicture> Pictures;
    std::vector<TManifestSound> Sounds;
};

// Throws std::runtime_error "<source>:<line>: <what is wrong>".
TManifest ParseManifest(std::string_view text, const std::string& source);
std::string FormatManifest(const TManifest& manifest);

// A word as the manifest writes it: quoted with escapes when it is empty or holds spaces,
// quotes, backslashes or control characters.
std::string QuoteWord(std::string_view word);
std::string FormatKeyColor(TColor color);
std::string FormatPictureFields(const TPictureEntry& e);
std::string FormatSoundFields(const TWaveEntry& e);
