#pragma once

#include "ObjectStream.h"
#include "Wave.h"

#include <span>
#include <string>
#include <vector>

// One named sound of a sound archive.
struct TWaveEntry {
    std::string Name;
    bool Looped = false;
    int32_t MaxPlayingCount = 0; // 0: unlimited; a stored negative count reads as 0
    TWave Wave;                  // empty when the item stores none
};

struct TWaveArchive {
    std::vector<TWaveEntry> Items;
};

inline constexpr const char* WaveArchiveClass = "TWaveCollectionComponent";

TWaveArchive WaveArchiveFromObject(const TObject& root);
TWaveArchive ReadWaveArchive(std::span<const uint8_t> data);
TWaveArchive LoadWaveArchive(const std::string& path);
std::vector<uint8_t> WriteWaveArchive(const TWaveArchive& archive);
