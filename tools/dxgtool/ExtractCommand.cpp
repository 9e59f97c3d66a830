/*
 * Unpacks an archive into a folder: the archive is read and classified, then each item's data is
 * written under a unique file name (PNG, WAV, or the colour table as raw bytes). A manifest
 * listing every item and its settings is written last, in the form PackArchive reads back.
 */
#include "Commands.h"
#include "PngFile.h"
#include "sprites/archive/ArchiveFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// File names made from item names: letters, digits, '-', '_' and inner dots kept, the rest
// '_'; unique even on file systems that ignore case.
class TFileNames {
  public:
    // Example: "Sky Map" becomes "Sky_Map"; a leading dot, as in ".x", becomes '_' because base is
    // still empty at that point; a name with nothing left falls back to "item".
    std::string Make(const std::string& itemName, const std::string& extension) {
        std::string base;
        for (char c : itemName)
            base += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                            (c == '.' && !base.empty())
                        ? c
                        : '_';
        if (base.empty())
            base = "item";
        std::string name = base + extension;
        // The set holds lower-cased names, so "sky.png" after "Sky.png" becomes "sky_2.png", then
        // "sky_3.png" and so on.
        for (int n = 2; !FUsed.insert(Lower(name)).second; ++n)
            name = base + "_" + std::to_string(n) + extension;
        return name;
    }

  private:
    static std::string Lower(std::string s) {
        std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }
    std::set<std::string> FUsed;
};

TManifest ExtractPictures(const TPictureArchive& archive, const fs::path& dir) {
    TManifest m;
    m.Kind = TArchiveKind::Pictures;
    TFileNames names;
    // The table is only written when some byte is nonzero, so an all-zero table leaves no
    // colortable line.
    if (std::ranges::any_of(archive.ColorTable, [](uint8_t b) { return b != 0; })) {
        m.ColorTableFile = names.Make("ColorTable", ".bin");
        SaveFileBytes(dir / m.ColorTableFile, archive.ColorTable);
    }
    for (const TPictureEntry& e : archive.Items) {
        TManifestPicture& p = m.Pictures.emplace_back();
        p.Entry = e;
        // The entry copy keeps every setting but drops the picture, which goes to its own PNG;
        // items without a picture get no file name.
        p.Entry.Picture.reset();
        if (e.Picture) {
            p.File = names.Make(e.Name, ".png");
            WritePng(dir / p.File, *e.Picture);
        }
    }
    return m;
}

TManifest ExtractSounds(const TWaveArchive& archive, const fs::path& dir) {
    TManifest m;
    m.Kind = TArchiveKind::Sounds;
    TFileNames names;
    for (const TWaveEntry& e : archive.Items) {
        TManifestSound& s = m.Sounds.emplace_back();
        s.Entry = e;
        s.Entry.Wave = {};
        if (!e.Wave.Empty()) {
            s.File = names.Make(e.Name, ".wav");
            // Written with the padded chunk layout, the same one PackSounds parses with.
            SaveFileBytes(dir / s.File, EncodeWave(e.Wave, TChunkLayout::Padded));
        }
    }
    return m;
}

} // namespace

void ExtractArchive(const std::string& path, const std::string& outDir, std::ostream& out) {
    const TObject root = ReadObjectStream(LoadFileBytes(path));
    const TArchiveKind kind = ArchiveKindOf(root, path);
    const fs::path dir(outDir);
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        throw std::runtime_error(outDir + ": " + error.message());
    const TManifest m = kind == TArchiveKind::Pictures
                            ? ExtractPictures(PictureArchiveFromObject(root), dir)
                            : ExtractSounds(WaveArchiveFromObject(root), dir);
    const std::string text = FormatManifest(m);
    const fs::path manifest = dir / "manifest.txt";
    SaveFileBytes(manifest, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    out << "extracted " << (m.Pictures.size() + m.Sounds.size()) << " items; manifest "
        << manifest.string() << "\n";
}
