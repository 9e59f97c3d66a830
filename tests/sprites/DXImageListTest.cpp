/*
 * Writes a two-entry picture archive to a temporary file and loads it into a TDXImageList tied to
 * a TDXDraw on a headless platform. Frames are counted only after the draw is initialized. A
 * damaged or missing file must throw EArchiveError and leave the loaded items in place.
 */
#include "sprites/DXImageList.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/ArchiveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DXImageList, LoadsAnArchiveAndLaysOutFramesOnceThereIsASurface) {
    TPictureArchive archive;
    TPictureEntry strip;
    strip.Name = "Strip";
    // A 100-pixel-wide picture cut into 20-pixel patterns gives 100 / 20 = 5 frames, as checked
    // below.
    strip.PatternWidth = 20;
    strip.TransparentColor = 0xFF00FF;
    strip.Picture = TSurface(100, 20);
    archive.Items.push_back(strip);
    // An entry with no picture, which must load with 0 frames.
    TPictureEntry empty;
    empty.Name = "Empty";
    archive.Items.push_back(empty);
    const auto path = std::filesystem::temp_directory_path() / "dximagelist-test.dxg";
    SaveFileBytes(path.string(), WritePictureArchive(archive));

    platform::HeadlessPlatform machine;
    TDXDraw draw(machine);
    TDXImageList list;
    list.SetDXDraw(&draw);
    list.LoadFromFile(path.string());
    // The list was loaded before the draw was initialized, so the picture is not prepared yet.
    EXPECT_FALSE(list.Items.FindPicture("strip").Prepared());
    draw.Initialize();
    EXPECT_EQ(list.Items.FindPicture("strip").PatternTotal(), 5);
    // Lookup ignores case: "strip" and "STRIP" both find the entry named "Strip".
    EXPECT_EQ(list.Items.FindPicture("STRIP").TransparentColor, 0xFF00FFu);
    EXPECT_EQ(list.Items.FindPicture("Empty").PatternTotal(), 0);

    // A damaged file is an error and leaves the list as it was.
    const std::string damaged = path.string() + ".bad";
    SaveFileBytes(damaged, std::vector<uint8_t>{'T', 'P', 'F', '0', 3});
    EXPECT_THROW(list.LoadFromFile(damaged), EArchiveError);
    EXPECT_THROW(list.LoadFromFile(damaged + ".missing"), EArchiveError);
    // Still the two items of the first load.
    EXPECT_EQ(list.Items.Count(), 2);
    std::filesystem::remove(path);
    std::filesystem::remove(damaged);
}

} // namespace
