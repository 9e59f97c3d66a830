/*
 * Maps between a picture archive and the generic object stream: the root holds List.ColorTable as
 * a binary block and List as a collection whose items carry each picture's properties. Reading
 * matches names with SameText; writing builds the same layout from TPictureEntry fields, encoding
 * each picture through PictureData.
 */
#include "PictureArchive.h"

#include "ArchiveError.h"
#include "ArchiveFile.h"
#include "PictureData.h"
#include "PropertyValues.h"
#include "sprites/SameText.h"

#include <algorithm>

namespace {

TPictureEntry ReadEntry(const TCollectionItem& item) {
    TPictureEntry e;
    // Later entries of one name win; names we do not know are left alone.
    for (const TProperty& p : item.Properties) {
        const std::string_view n = p.Name;
        // Picture.Data is decoded as it is met, so a damaged picture throws out of the whole
        // archive read.
        if (SameText(n, "Name"))
            e.Name = StringOf(p);
        else if (SameText(n, "PatternWidth"))
            e.PatternWidth = IntegerOf(p);
        else if (SameText(n, "PatternHeight"))
            e.PatternHeight = IntegerOf(p);
        else if (SameText(n, "SkipWidth"))
            e.SkipWidth = IntegerOf(p);
        else if (SameText(n, "SkipHeight"))
            e.SkipHeight = IntegerOf(p);
        else if (SameText(n, "SystemMemory"))
            e.SystemMemory = BooleanOf(p);
        else if (SameText(n, "Transparent"))
            e.Transparent = BooleanOf(p);
        else if (SameText(n, "TransparentColor"))
            e.TransparentColor = ColorOf(p);
        else if (SameText(n, "Picture.Data"))
            e.Picture = DecodePictureData(BinaryOf(p));
    }
    return e;
}

TCollectionItem WriteEntry(const TPictureEntry& e) {
    TCollectionItem item;
    auto add = [&](const char* name, TValue value) {
        item.Properties.push_back({name, std::move(value)});
    };
    // Properties go in alphabetical order of name; Picture.Data is left out when there is no
    // picture, which ReadEntry reads back as an empty Picture.
    add("Name", StringValue(e.Name));
    add("PatternHeight", IntegerValue(e.PatternHeight));
    add("PatternWidth", IntegerValue(e.PatternWidth));
    if (e.Picture)
        add("Picture.Data", BinaryValue(EncodePictureData(*e.Picture)));
    add("SkipHeight", IntegerValue(e.SkipHeight));
    add("SkipWidth", IntegerValue(e.SkipWidth));
    add("SystemMemory", BooleanValue(e.SystemMemory));
    add("Transparent", BooleanValue(e.Transparent));
    add("TransparentColor", ColorValue(e.TransparentColor));
    return item;
}

} // namespace

TPictureArchive PictureArchiveFromObject(const TObject& root) {
    TPictureArchive archive;
    for (const TProperty& p : root.Properties) {
        if (SameText(p.Name, "List.ColorTable")) {
            const auto table = BinaryOf(p);
            // Bytes beyond the first 1024 are ignored.
            if (table.size() < archive.ColorTable.size())
                throw EArchiveError("List.ColorTable holds fewer than 1024 bytes");
            std::copy_n(table.begin(), archive.ColorTable.size(), archive.ColorTable.begin());
        } else if (SameText(p.Name, "List")) {
            // A repeated List replaces the earlier items instead of adding to them.
            archive.Items.clear();
            for (const TCollectionItem& item : CollectionOf(p))
                archive.Items.push_back(ReadEntry(item));
        }
    }
    return archive;
}

TPictureArchive ReadPictureArchive(std::span<const uint8_t> data) {
    return PictureArchiveFromObject(ReadObjectStream(data));
}

TPictureArchive LoadPictureArchive(const std::string& path) {
    return ReadArchiveFile(path, ReadPictureArchive);
}

std::vector<uint8_t> WritePictureArchive(const TPictureArchive& archive) {
    std::vector<TCollectionItem> items;
    for (const TPictureEntry& e : archive.Items)
        items.push_back(WriteEntry(e));
    TObject root;
    // The root object's name stays empty; PictureArchiveFromObject checks neither name nor class.
    root.ClassName = PictureArchiveClass;
    root.Properties.push_back({"List.ColorTable", BinaryValue(archive.ColorTable)});
    root.Properties.push_back({"List", CollectionValue(std::move(items))});
    return WriteObjectStream(root);
}
