/*
 * Maps the object tree of a sound archive to TWaveArchive and back. Reading looks for a List
 * property on the root and turns each collection item into a TWaveEntry, matching property names
 * without regard to ASCII case. Writing builds one root of class WaveArchiveClass holding a List
 * of items. Waves travel as whole RIFF data with chunk sizes as stored and no padding.
 */
#include "WaveArchive.h"

#include "ArchiveFile.h"
#include "PropertyValues.h"
#include "sprites/SameText.h"

#include <algorithm>

namespace {

TWaveEntry ReadEntry(const TCollectionItem& item) {
    TWaveEntry e;
    // Unknown properties are passed over, and a repeated name overwrites the earlier value.
    for (const TProperty& p : item.Properties) {
        if (SameText(p.Name, "Name"))
            e.Name = StringOf(p);
        else if (SameText(p.Name, "Looped"))
            e.Looped = BooleanOf(p);
        else if (SameText(p.Name, "MaxPlayingCount"))
            e.MaxPlayingCount = std::max(IntegerOf(p), 0);
        else if (SameText(p.Name, "Wave.WAVE"))
            e.Wave = ParseWave(BinaryOf(p), TChunkLayout::AsStored);
    }
    return e;
}

TCollectionItem WriteEntry(const TWaveEntry& e) {
    TCollectionItem item;
    item.Properties.push_back({"Name", StringValue(e.Name)});
    item.Properties.push_back({"Looped", BooleanValue(e.Looped)});
    // Negative counts are written as 0, matching what reading makes of them.
    item.Properties.push_back({"MaxPlayingCount", IntegerValue(std::max(e.MaxPlayingCount, 0))});
    // An empty wave writes no Wave.WAVE property, which reads back as an empty wave because
    // ReadEntry then leaves it untouched.
    if (!e.Wave.Empty())
        item.Properties.push_back(
            {"Wave.WAVE", BinaryValue(EncodeWave(e.Wave, TChunkLayout::AsStored))});
    return item;
}

} // namespace

TWaveArchive WaveArchiveFromObject(const TObject& root) {
    TWaveArchive archive;
    for (const TProperty& p : root.Properties) {
        if (SameText(p.Name, "List")) {
            // A later List replaces the items of an earlier one instead of adding to them.
            archive.Items.clear();
            for (const TCollectionItem& item : CollectionOf(p))
                archive.Items.push_back(ReadEntry(item));
        }
    }
    return archive;
}

TWaveArchive ReadWaveArchive(std::span<const uint8_t> data) {
    return WaveArchiveFromObject(ReadObjectStream(data));
}

TWaveArchive LoadWaveArchive(const std::string& path) {
    return ReadArchiveFile(path, ReadWaveArchive);
}

std::vector<uint8_t> WriteWaveArchive(const TWaveArchive& archive) {
    std::vector<TCollectionItem> items;
    for (const TWaveEntry& e : archive.Items)
        items.push_back(WriteEntry(e));
    TObject root;
    root.ClassName = WaveArchiveClass;
    root.Properties.push_back({"List", CollectionValue(std::move(items))});
    return WriteObjectStream(root);
}
