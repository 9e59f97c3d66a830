/*
 * Loads a battle art manifest and answers questions about each picture: the path of its file,
 * relative to the manifest's folder, and its transparent key colour. Each lookup searches the
 * parsed pictures by entry name and throws std::runtime_error when something is missing.
 */
#include "BattleManifest.h"

#include "sprites/archive/ArchiveColors.h"
#include "sprites/archive/ArchiveFile.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

TBattleManifest::TBattleManifest(const std::string& path)
    : FFolder(std::filesystem::path(path).parent_path().string()) {
    const auto bytes = LoadFileBytes(path);
    FManifest = ParseManifest(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}

const TManifestPicture& TBattleManifest::Picture(const std::string& name) const {
    const auto found = std::ranges::find_if(
        FManifest.Pictures, [&](const TManifestPicture& p) { return p.Entry.Name == name; });
    // The first entry with the name wins, and an entry listed without a file counts as missing.
    if (found == FManifest.Pictures.end() || found->File.empty())
        throw std::runtime_error("the manifest has no picture file for " + name);
    return *found;
}

std::string TBattleManifest::PathOf(const std::string& name) const {
    return (std::filesystem::path(FFolder) / Picture(name).File).string();
}

TColor TBattleManifest::KeyOf(const std::string& name) const {
    const TPictureEntry& e = Picture(name).Entry;
    // The key must be switched on and be a plain colour, one that IsSpecialColor rejects, or the
    // call throws.
    if (!e.Transparent || IsSpecialColor(e.TransparentColor))
        throw std::runtime_error(name + " needs a transparent #RRGGBB key colour");
    return e.TransparentColor;
}
