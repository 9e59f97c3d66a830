#pragma once

#include "ObjectStream.h"
#include "sprites/Surface.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One named picture of a picture archive, with the defaults of an absent property.
struct TPictureEntry {
    std::string Name;
    int32_t PatternWidth = 0; // 0: the whole picture
    int32_t PatternHeight = 0;
    int32_t SkipWidth = 0;
    int32_t SkipHeight = 0;
    bool SystemMemory = false;
    bool Transparent = true;
    TColor TransparentColor = 0; // may be special, see ArchiveColors.h
    // Nothing when the item has no picture data, an empty picture or a class we do not read.
    std::optional<TSurface> Picture;
};

// 256 entries of red, green, blue and flags; kept, never used for drawing.
using TColorTable = std::array<uint8_t, 1024>;

struct TPictureArchive {
    TColorTable ColorTable{};
    std::vector<TPictureEntry> Items;
};

inline constexpr const char* PictureArchiveClass = "TPictureCollectionComponent";

TPictureArchive PictureArchiveFromObject(const TObject& root);
TPictureArchive ReadPictureArchive(std::span<const uint8_t> data);
TPictureArchive LoadPictureArchive(const std::string& path);
std::vector<uint8_t> WritePictureArchive(const TPictureArchive& archive);
