/*
 * Bytes that ReadObjectStream accepts are written back and read again, and the result must equal
 * the first object. The same object is then taken as a picture archive and as a wave archive; each
 * one that builds must survive its own write and read. SamePictures and SameWaves compare the
 * archives field by field, and pictures pixel by pixel.
 */
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/ObjectStream.h"
#include "sprites/archive/PictureArchive.h"
#include "sprites/archive/WaveArchive.h"

namespace {

// Returns false at the first difference; pixels are compared only once both pictures are known to
// have the same size.
bool SamePictures(const TPictureArchive& a, const TPictureArchive& b) {
    if (a.ColorTable != b.ColorTable || a.Items.size() != b.Items.size())
        return false;
    for (size_t i = 0; i < a.Items.size(); ++i) {
        const TPictureEntry &x = a.Items[i], &y = b.Items[i];
        if (x.Name != y.Name || x.PatternWidth != y.PatternWidth ||
            x.PatternHeight != y.PatternHeight || x.SkipWidth != y.SkipWidth ||
            x.SkipHeight != y.SkipHeight || x.SystemMemory != y.SystemMemory ||
            x.Transparent != y.Transparent || x.TransparentColor != y.TransparentColor ||
            x.Picture.has_value() != y.Picture.has_value())
            return false;
        // Both entries have a picture or neither does, as checked above, so y's picture is read
        // only when it holds one.
        if (x.Picture && (x.Picture->Width() != y.Picture->Width() ||
                          x.Picture->Height() != y.Picture->Height()))
            return false;
        for (int row = 0; x.Picture && row < x.Picture->Height(); ++row)
            for (int col = 0; col < x.Picture->Width(); ++col)
                if (x.Picture->Pixel(col, row) != y.Picture->Pixel(col, row))
                    return false;
    }
    return true;
}

bool SameWaves(const TWaveArchive& a, const TWaveArchive& b) {
    if (a.Items.size() != b.Items.size())
        return false;
    for (size_t i = 0; i < a.Items.size(); ++i) {
        const TWaveEntry &x = a.Items[i], &y = b.Items[i];
        if (x.Name != y.Name || x.Looped != y.Looped || x.MaxPlayingCount != y.MaxPlayingCount ||
            !(x.Wave == y.Wave))
            return false;
    }
    return true;
}

} // namespace

// Whatever reads must write back to something that reads the same, at both layers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TObject object;
    try {
        object = ReadObjectStream({data, size});
    } catch (const EArchiveError&) {
        return 0;
    }
    // The second read sits outside any try, so an EArchiveError from it leaves the target uncaught
    // and ends the run just as a trap would.
    if (!(ReadObjectStream(WriteObjectStream(object)) == object))
        __builtin_trap();
    try {
        // An object that is no picture archive throws and is skipped; the wave check below runs
        // either way, so one object may pass both, either or neither.
        const TPictureArchive pictures = PictureArchiveFromObject(object);
        if (!SamePictures(ReadPictureArchive(WritePictureArchive(pictures)), pictures))
            __builtin_trap();
    } catch (const EArchiveError&) {
    }
    try {
        const TWaveArchive waves = WaveArchiveFromObject(object);
        if (!SameWaves(ReadWaveArchive(WriteWaveArchive(waves)), waves))
            __builtin_trap();
    } catch (const EArchiveError&) {
    }
    return 0;
}
