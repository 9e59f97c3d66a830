/*
 * Prints an archive's items one per line: pictures with size, frame count and settings, sounds
 * with wave format, length and settings, the settings in the manifest's own key=value form.
 */
#include "Commands.h"
#include "sprites/DXImageList.h"
#include "sprites/archive/ArchiveFile.h"

#include <cstdio>

namespace {

std::string Count(size_t n) {
    return std::to_string(n) + (n == 1 ? " item" : " items");
}

void ListPictures(const TPictureArchive& archive, std::ostream& out) {
    out << "pictures: " << Count(archive.Items.size()) << "\n";
    // Frames are counted the way the game lays them out.
    TPictureCollection laidOut;
    // The archive is loaded into a collection and prepared so PatternTotal reflects the game's
    // layout; items are then matched to the archive's entries by position.
    LoadPictureCollection(laidOut, archive);
    laidOut.Prepare();
    int index = 0;
    for (const TPictureEntry& e : archive.Items) {
        const int frames = laidOut.Items(index++).PatternTotal();
        out << QuoteWord(e.Name) << "  ";
        if (e.Picture)
            out << e.Picture->Width() << "x" << e.Picture->Height();
        else
            out << "no picture";
        out << "  frames=" << frames << "  " << FormatPictureFields(e) << "\n";
    }
}

std::string Seconds(const TWave& wave) {
    // Length is data bytes over average bytes per second, e.g. 88200 bytes at 44100 per second
    // prints "2.000s"; a zero rate prints "?" instead of dividing by zero.
    if (wave.AvgBytesPerSec() == 0)
        return "?";
    char text[32];
    std::snprintf(text, sizeof text, "%.3fs", double(wave.Data.size()) / wave.AvgBytesPerSec());
    return text;
}

void ListSounds(const TWaveArchive& archive, std::ostream& out) {
    out << "sounds: " << Count(archive.Items.size()) << "\n";
    for (const TWaveEntry& e : archive.Items) {
        const TWave& w = e.Wave;
        out << QuoteWord(e.Name) << "  ";
        if (w.Format.empty())
            out << "no format";
        else
            out << "format=" << w.FormatTag() << (w.FormatTag() == 1 ? " (PCM)" : "")
                << " rate=" << w.SamplesPerSec() << " channels=" << w.Channels()
                << " bits=" << w.BitsPerSample();
        out << " length=" << Seconds(w) << " (" << w.Data.size() << " bytes)  "
            << FormatSoundFields(e) << "\n";
    }
}

} // namespace

void ListArchive(const std::string& path, std::ostream& out) {
    const TObject root = ReadObjectStream(LoadFileBytes(path));
    if (ArchiveKindOf(root, path) == TArchiveKind::Pictures)
        ListPictures(PictureArchiveFromObject(root), out);
    else
        ListSounds(WaveArchiveFromObject(root), out);
}
