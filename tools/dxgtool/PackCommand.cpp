/*
 * Builds an archive from a manifest: the manifest is parsed, each item's settings are copied, and
 * its PNG or WAV file, named relative to the manifest's folder, is loaded. The finished archive is
 * written to the output in one step at the end.
 */
#include "Commands.h"
#include "PngFile.h"
#include "sprites/archive/ArchiveColors.h"
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/ArchiveFile.h"

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TPictureArchive PackPictures(const TManifest& m, const fs::path& dir) {
    TPictureArchive archive;
    if (!m.ColorTableFile.empty()) {
        const auto table = LoadFileBytes(dir / m.ColorTableFile);
        // The file must be exactly the size of the archive's table; any other length is refused
        // rather than cut or padded.
        if (table.size() != archive.ColorTable.size())
            throw std::runtime_error(m.ColorTableFile + ": a colour table holds 1024 bytes, not " +
                                     std::to_string(table.size()));
        std::ranges::copy(table, archive.ColorTable.begin());
    }
    for (const TManifestPicture& p : m.Pictures) {
        TPictureEntry& e = archive.Items.emplace_back(p.Entry);
        if (p.File.empty())
            continue;
        // Only a transparent entry with an ordinary key colour passes that colour to ReadPng, so
        // mostly transparent PNG pixels become the key; otherwise alpha is dropped.
        const bool keyed = e.Transparent && !IsSpecialColor(e.TransparentColor);
        e.Picture = ReadPng(dir / p.File, keyed ? std::optional(e.TransparentColor) : std::nullopt);
    }
    return archive;
}

TWaveArchive PackSounds(const TManifest& m, const fs::path& dir) {
    TWaveArchive archive;
    for (const TManifestSound& s : m.Sounds) {
        TWaveEntry& e = archive.Items.emplace_back(s.Entry);
        if (s.File.empty())
            continue;
        try {
            e.Wave = ParseWave(LoadFileBytes(dir / s.File), TChunkLayout::Padded);
        } catch (const EArchiveError& error) {
            // Wave errors gain the file name here; PNG errors already carry it from ReadPng.
            throw std::runtime_error(s.File + ": " + error.what());
        }
    }
    return archive;
}

} // namespace

void PackArchive(const std::string& manifestPath, const std::string& output, std::ostream& out) {
    const auto bytes = LoadFileBytes(manifestPath);
    const TManifest m = ParseManifest(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), manifestPath);
    // For a bare manifest name the parent is empty, so its files are looked up in the working
    // directory.
    const fs::path dir = fs::path(manifestPath).parent_path();
    const auto archive = m.Kind == TArchiveKind::Pictures
                             ? WritePictureArchive(PackPictures(m, dir))
                             : WriteWaveArchive(PackSounds(m, dir));
    SaveFileBytes(output, archive);
    out << "packed " << (m.Pictures.size() + m.Sounds.size()) << " items into " << output << "\n";
}
