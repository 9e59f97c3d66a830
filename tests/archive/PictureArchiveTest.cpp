/*
 * Tests the picture-archive layer on top of the object stream. ReadPictureArchive turns a root
 * object into a TPictureArchive, and WritePictureArchive turns one back. Most inputs are built
 * with OneItem, which wraps a chosen property list into one collection item under "List" and
 * serialises it with WriteObjectStream. The tests cover defaults for absent properties, colour
 * decoding, name matching, round trips, the value types the writer picks, and the error messages
 * for wrong values.
 */
#include "sprites/archive/PictureArchive.h"
#include "ArchiveTestSupport.h"
#include "sprites/archive/ArchiveColors.h"
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/PictureData.h"
#include "sprites/archive/PropertyValues.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TProperty Property(std::string name, TValue value) {
    return {std::move(name), std::move(value)};
}

// Identifier values carry their text in Bytes, as the colour-name cases need.
TValue Ident(std::string name) {
    TValue v;
    v.Type = TValueType::Ident;
    v.Bytes = std::move(name);
    return v;
}

// A picture archive whose one item holds exactly these properties.
std::vector<uint8_t> OneItem(std::vector<TProperty> properties) {
    // The root gets PictureArchiveClass as its class name, and its one property "List" holds a
    // collection with this single item.
    TCollectionItem item;
    item.Properties = std::move(properties);
    TObject root;
    root.ClassName = PictureArchiveClass;
    root.Properties.push_back(Property("List", CollectionValue({item})));
    return WriteObjectStream(root);
}

// Only Name is given. Every other field must take its default: no picture, Transparent true, and
// zero colour and sizes.
TEST(PictureArchive, AbsentPropertiesTakeTheirDefaults) {
    const auto archive = ReadPictureArchive(OneItem({Property("Name", StringValue("Bare"))}));
    ASSERT_EQ(archive.Items.size(), 1u);
    const TPictureEntry& e = archive.Items[0];
    EXPECT_EQ(e.Name, "Bare");
    EXPECT_FALSE(e.Picture);
    EXPECT_TRUE(e.Transparent);
    EXPECT_EQ(e.TransparentColor, 0u);
    EXPECT_FALSE(e.SystemMemory);
    EXPECT_EQ(e.PatternWidth, 0);
    EXPECT_EQ(e.SkipHeight, 0);
}

// An integer colour keeps red in its low byte: 0x123456 reads as RGB(0x56, 0x34, 0x12). Identifier
// names are matched without regard to case ("clskyblue"). 536870912 is 0x20000000, which maps to
// clDefault. -16777201 as uint32 is 0xFF00000F, the same value clBtnFace gives.
TEST(PictureArchive, ColoursComeAsIntegersOrIdentifiers) {
    const std::vector<std::pair<TValue, TColor>> cases = {
        {IntegerValue(0x0000FF), RGB(255, 0, 0)},
        {IntegerValue(0x123456), RGB(0x56, 0x34, 0x12)},
        {Ident("clFuchsia"), RGB(255, 0, 255)},
        {Ident("clskyblue"), RGB(166, 202, 240)},
        {Ident("clNone"), clNone},
        {IntegerValue(536870912), clDefault},
        {Ident("clBtnFace"), 0xFF00000Fu},
        {IntegerValue(-16777201), 0xFF00000Fu},
    };
    for (const auto& [value, expected] : cases) {
        const auto archive = ReadPictureArchive(OneItem({Property("TransparentColor", value)}));
        EXPECT_EQ(archive.Items[0].TransparentColor, expected) << value.Bytes << value.Integer;
    }
}

// Names match case-insensitively, so "NAME" overrides "name" and "transparent" sets Transparent.
// The unknown "Unheard.Of" is ignored rather than rejected.
TEST(PictureArchive, PropertyNamesIgnoreCaseAndTheLastEntryWins) {
    const auto archive = ReadPictureArchive(OneItem({
        Property("name", StringValue("first")),
        Property("NAME", StringValue("second")),
        Property("transparent", BooleanValue(false)),
        Property("Unheard.Of", IntegerValue(1)),
    }));
    EXPECT_EQ(archive.Items[0].Name, "second");
    EXPECT_FALSE(archive.Items[0].Transparent);
}

TEST(PictureArchive, WrittenArchivesReadBackTheSame) {
    TPictureArchive source;
    for (size_t i = 0; i < source.ColorTable.size(); ++i)
        source.ColorTable[i] = uint8_t(i * 7);
    TPictureEntry frames;
    frames.Name = "PlayerR";
    frames.PatternWidth = 20;
    frames.PatternHeight = 300;
    frames.SkipWidth = 70000;
    frames.SkipHeight = -1;
    frames.SystemMemory = true;
    frames.TransparentColor = RGB(1, 2, 3);
    frames.Picture = Gradient(7, 3);
    TPictureEntry special;
    special.Name = "\u00DCbung";
    special.Transparent = false;
    special.TransparentColor = clNone;
    TPictureEntry odd;
    odd.TransparentColor = 0xFF123456;
    source.Items = {frames, special, odd};

    // Pixels are compared instead of surfaces, and only when both sides have a picture; the ASSERT
    // stops a null dereference when one side lacks it.
    const TPictureArchive read = ReadPictureArchive(WritePictureArchive(source));
    EXPECT_EQ(read.ColorTable, source.ColorTable);
    ASSERT_EQ(read.Items.size(), source.Items.size());
    for (size_t i = 0; i < read.Items.size(); ++i) {
        const TPictureEntry &a = read.Items[i], &b = source.Items[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.PatternWidth, b.PatternWidth);
        EXPECT_EQ(a.PatternHeight, b.PatternHeight);
        EXPECT_EQ(a.SkipWidth, b.SkipWidth);
        EXPECT_EQ(a.SkipHeight, b.SkipHeight);
        EXPECT_EQ(a.SystemMemory, b.SystemMemory);
        EXPECT_EQ(a.Transparent, b.Transparent);
        EXPECT_EQ(a.TransparentColor, b.TransparentColor);
        ASSERT_EQ(a.Picture.has_value(), b.Picture.has_value());
        if (a.Picture) {
            EXPECT_EQ(Pixels(*a.Picture), Pixels(*b.Picture));
        }
    }
}

// Each value is stored in the smallest type that holds it: 20 fits Int8, 300 fits Int16, 70000
// needs Int32, and true is stored as the True type. RGB(255, 0, 255) is written as an identifier,
// the name earlier shown to read back as that colour. The colour table is the first root property,
// a 1024-byte binary. The collection is the second, and an entry without a picture writes no
// "Picture.Data".
TEST(PictureArchive, WriterStoresValuesInTheirSmallestTypes) {
    TPictureArchive source;
    TPictureEntry e;
    e.Name = "Chk";
    e.PatternWidth = 20;
    e.PatternHeight = 300;
    e.SkipWidth = 70000;
    e.TransparentColor = RGB(255, 0, 255);
    source.Items = {e};
    const TObject root = ReadObjectStream(WritePictureArchive(source));
    EXPECT_EQ(root.ClassName, "TPictureCollectionComponent");
    EXPECT_EQ(root.Properties[0].Name, "List.ColorTable");
    EXPECT_EQ(root.Properties[0].Value.Bytes.size(), 1024u);
    std::map<std::string, TValueType> types;
    for (const TProperty& p : root.Properties[1].Value.Items.at(0).Properties)
        types[p.Name] = p.Value.Type;
    EXPECT_EQ(types["Name"], TValueType::String);
    EXPECT_EQ(types["PatternWidth"], TValueType::Int8);
    EXPECT_EQ(types["PatternHeight"], TValueType::Int16);
    EXPECT_EQ(types["SkipWidth"], TValueType::Int32);
    EXPECT_EQ(types["Transparent"], TValueType::True);
    EXPECT_EQ(types["TransparentColor"], TValueType::Ident);
    EXPECT_EQ(types.count("Picture.Data"), 0u);
}

// Name needs a string, PatternWidth an integer, Transparent a boolean, and Picture.Data a binary
// value. "\x04TDIB\x07" is binary but not a readable DIB.
TEST(PictureArchive, WrongValuesGiveClearErrors) {
    const std::vector<std::pair<std::vector<uint8_t>, std::string>> cases = {
        {OneItem({Property("Name", IntegerValue(3))}), "Property \"Name\" has a wrong value type"},
        {OneItem({Property("PatternWidth", StringValue("3"))}),
         "Property \"PatternWidth\" has a wrong value type"},
        {OneItem({Property("Transparent", IntegerValue(1))}),
         "Property \"Transparent\" has a wrong value type"},
        {OneItem({Property("TransparentColor", Ident("clPink"))}),
         "Property \"TransparentColor\" names an unknown colour \"clPink\""},
        {OneItem({Property("Picture.Data", StringValue("TDIB"))}),
         "Property \"Picture.Data\" has a wrong value type"},
        {OneItem({Property("Picture.Data", BinaryValue(Bytes("\x04TDIB\x07")))}), "DIB is invalid"},
    };
    for (const auto& [input, message] : cases) {
        SCOPED_TRACE(message);
        try {
            ReadPictureArchive(input);
            ADD_FAILURE() << "accepted";
        } catch (const EArchiveError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// A colour table shorter than required must throw. The missing-file message joins the quoted path
// with the system's text for a missing file.
TEST(PictureArchive, ShortColourTableAndMissingFileAreErrors) {
    TObject root;
    root.Properties.push_back(Property("List.ColorTable", BinaryValue(Bytes("short"))));
    EXPECT_THROW(ReadPictureArchive(WriteObjectStream(root)), EArchiveError);
    try {
        LoadPictureArchive("/nonexistent/GData.dxg");
        ADD_FAILURE() << "loaded";
    } catch (const EArchiveError& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot open file \"/nonexistent/GData.dxg\". No such file or directory");
    }
}

} // namespace
