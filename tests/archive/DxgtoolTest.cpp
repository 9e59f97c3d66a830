/*
 * Drives the dxgtool command line through RunDxgtool, catching output and errors in string streams
 * and keeping files in a fresh temporary directory per test. The round-trip tests pack a manifest
 * into an archive and load it back with the archive readers. They then list and extract it, repack
 * the extracted manifest and require byte-identical output. Bad input must fail with a set status
 * and a message on the error stream, and the manifest writer and parser must round-trip odd names
 * and colours.
 */
#include "tools/dxgtool/Dxgtool.h"
#include "ArchiveTestSupport.h"
#include "sprites/archive/ArchiveColors.h"
#include "sprites/archive/ArchiveFile.h"
#include "sprites/archive/PictureArchive.h"
#include "sprites/archive/WaveArchive.h"
#include "tools/dxgtool/Manifest.h"
#include "tools/dxgtool/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class Dxgtool : public ::testing::Test {
  protected:
    // The directory is named after the test so tests never share files. It is removed first so
    // files from an earlier run cannot satisfy a check.
    void SetUp() override {
        Dir = fs::path(::testing::TempDir()) /
              ("dxgtool_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
    }

    // Both streams are emptied so each check sees only this run's output; the return value is the
    // tool's exit status.
    int Run(std::vector<std::string> args) {
        Out.str("");
        Err.str("");
        return RunDxgtool(args, Out, Err);
    }

    std::string Path(const std::string& name) const { return (Dir / name).string(); }

    void WriteText(const std::string& name, const std::string& text) const {
        SaveFileBytes(Path(name), Bytes(text));
    }

    fs::path Dir;
    std::ostringstream Out, Err;
};

// A PNG with an alpha channel whose first pixel is fully transparent.
void WriteRgbaPng(const std::string& path, const TSurface& s) {
    // libpng's simplified API needs the struct zeroed and its version set before writing.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(s.Width());
    image.height = png_uint_32(s.Height());
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba;
    // Red comes from bits 16 to 23 and blue from the low byte; every pixel gets alpha 255 before
    // the first is made transparent.
    for (TColor c : Pixels(s))
        rgba.insert(rgba.end(), {png_byte(c >> 16), png_byte(c >> 8), png_byte(c), 255});
    rgba[3] = 0;
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr));
}

TEST_F(Dxgtool, PicturesSurvivePackReadExtractAndRepack) {
    const TSurface frames = Gradient(41, 20), keyed = Gradient(3, 2);
    WritePng(Path("frames.png"), frames);
    WriteRgbaPng(Path("keyed.png"), keyed);
    // Only byte 5 is non-zero, so a shifted or dropped table shows in ColorTable[5].
    std::vector<uint8_t> table(1024);
    table[5] = 9;
    SaveFileBytes(Path("table.bin"), table);
    // The manifest mixes a comment line, a trailing comment, a quoted name with escaped quotes, a
    // hex key and the key name clFuchsia, which comes back as RGB(255, 0, 255).
    WriteText("manifest.txt", "# our art\n"
                              "archive pictures\n"
                              "colortable table.bin\n"
                              "picture PlayerR file=frames.png pattern=20x20 skip=1x0 "
                              "transparent=yes key=#FF00FF systemmemory=yes\n"
                              "picture \"Back \\\"1\\\"\" file=keyed.png key=clFuchsia\n"
                              "picture Empty key=clNone transparent=no  # no picture yet\n");
    ASSERT_EQ(Run({"pack", Path("manifest.txt"), Path("GData.dxg")}), 0) << Err.str();

    const TPictureArchive archive = LoadPictureArchive(Path("GData.dxg"));
    EXPECT_EQ(archive.ColorTable[5], 9);
    ASSERT_EQ(archive.Items.size(), 3u);
    const TPictureEntry &player = archive.Items[0], &back = archive.Items[1],
                        &empty = archive.Items[2];
    EXPECT_EQ(player.Name, "PlayerR");
    EXPECT_EQ(player.PatternWidth, 20);
    EXPECT_EQ(player.SkipWidth, 1);
    EXPECT_TRUE(player.SystemMemory);
    EXPECT_EQ(player.TransparentColor, RGB(255, 0, 255));
    EXPECT_EQ(Pixels(*player.Picture), Pixels(frames));
    EXPECT_EQ(back.Name, "Back \"1\"");
    TSurface keyedExpected = keyed;
    keyedExpected.SetPixel(0, 0, RGB(255, 0, 255)); // the transparent pixel takes the key colour
    EXPECT_EQ(Pixels(*back.Picture), Pixels(keyedExpected));
    // Empty names no file, so the entry has no picture and keeps clNone as its key.
    EXPECT_FALSE(empty.Picture);
    EXPECT_FALSE(empty.Transparent);
    EXPECT_EQ(empty.TransparentColor, clNone);

    ASSERT_EQ(Run({"list", Path("GData.dxg")}), 0) << Err.str();
    // The 41 pixels hold two 20-wide frames with the 1-pixel skip between them: 20 + 1 + 20.
    EXPECT_NE(Out.str().find("PlayerR  41x20  frames=2  pattern=20x20 skip=1x0"), std::string::npos)
        << Out.str();

    ASSERT_EQ(Run({"extract", Path("GData.dxg"), Path("out")}), 0) << Err.str();
    EXPECT_EQ(Pixels(ReadPng(Path("out/PlayerR.png"), std::nullopt)), Pixels(frames));
    ASSERT_EQ(Run({"pack", Path("out/manifest.txt"), Path("again.dxg")}), 0) << Err.str();
    // Equal bytes mean the extracted PNGs and manifest kept every field the first pack wrote.
    EXPECT_EQ(LoadFileBytes(Path("again.dxg")), LoadFileBytes(Path("GData.dxg")));
}

TEST_F(Dxgtool, SoundsSurvivePackReadExtractAndRepack) {
    TWave shot;
    // The list line below reads this header back as format 1, rate 22050, one channel and 8 bits.
    // Five one-byte samples at 22050 per second last about 0.0002 s, shown as 0.000s.
    shot.Format = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0};
    shot.Data = {0x80, 0xFF, 0x00, 0x7F, 0x81};
    SaveFileBytes(Path("shot.wav"), EncodeWave(shot, TChunkLayout::Padded));
    WriteText("sounds.txt", "archive sounds\n"
                            "sound Shot file=shot.wav maxplaying=2\n"
                            "sound Loop file=shot.wav looped=yes\n"
                            "sound Quiet\n");
    ASSERT_EQ(Run({"pack", Path("sounds.txt"), Path("GSnd.dxg")}), 0) << Err.str();

    const TWaveArchive archive = LoadWaveArchive(Path("GSnd.dxg"));
    ASSERT_EQ(archive.Items.size(), 3u);
    EXPECT_EQ(archive.Items[0].Wave, shot);
    EXPECT_EQ(archive.Items[0].MaxPlayingCount, 2);
    EXPECT_TRUE(archive.Items[1].Looped);
    // Quiet has no file, so its wave is empty.
    EXPECT_TRUE(archive.Items[2].Wave.Empty());

    ASSERT_EQ(Run({"list", Path("GSnd.dxg")}), 0) << Err.str();
    EXPECT_NE(Out.str().find("Shot  format=1 (PCM) rate=22050 channels=1 bits=8 length=0.000s "
                             "(5 bytes)  looped=no maxplaying=2"),
              std::string::npos)
        << Out.str();

    ASSERT_EQ(Run({"extract", Path("GSnd.dxg"), Path("out")}), 0) << Err.str();
    EXPECT_EQ(ParseWave(LoadFileBytes(Path("out/Shot.wav")), TChunkLayout::Padded), shot);
    ASSERT_EQ(Run({"pack", Path("out/manifest.txt"), Path("again.dxg")}), 0) << Err.str();
    EXPECT_EQ(LoadFileBytes(Path("again.dxg")), LoadFileBytes(Path("GSnd.dxg")));
}

TEST_F(Dxgtool, BadInputGivesAClearMessageAndAFailingStatus) {
    WriteText("garbage.dxg", "not an archive");
    WriteText("notpng.png", "plain text");
    WriteText("notwav.wav", "plain text");
    // The length is given because the string holds zero bytes that would otherwise end it early;
    // the class name Other follows its length byte 5.
    WriteText("foreign.dxg", std::string("TPF0\x05Other\x00\x00\x00", 13));
    struct TCase {
        std::string Manifest; // written to m.txt when not empty
        std::vector<std::string> Args;
        int Status;
        std::string Message;
    };
    const std::string m = Path("m.txt");
    // Status 2 marks usage errors and 1 marks failed work, and each message only has to appear
    // somewhere on the error stream. The colour table case expects 10 because notpng.png holds the
    // ten bytes of plain text.
    const std::vector<TCase> cases = {
        {"", {}, 2, "usage: dxgtool list ARCHIVE"},
        {"", {"list"}, 2, "usage:"},
        {"", {"unpack", "a", "b"}, 2, "usage:"},
        {"",
         {"list", Path("none.dxg")},
         1,
         "Cannot open file \"" + Path("none.dxg") + "\". No such"},
        {"", {"list", Path("garbage.dxg")}, 1, "the signature TPF0 is missing"},
        {"", {"extract", Path("foreign.dxg"), Path("x")}, 1, "unknown archive class \"Other\""},
        {"picture A\n", {"pack", m, Path("o.dxg")}, 1, "m.txt:1: the manifest must start with"},
        {"archive pictures\npicture A foo=1\n",
         {"pack", m, Path("o.dxg")},
         1,
         "m.txt:2: unknown key \"foo\""},
        {"archive pictures\npicture A pattern=20\n",
         {"pack", m, Path("o.dxg")},
         1,
         "m.txt:2: pattern needs WIDTHxHEIGHT, not \"20\""},
        {"archive pictures\npicture A key=pink\n",
         {"pack", m, Path("o.dxg")},
         1,
         "m.txt:2: key needs #RRGGBB"},
        {"archive pictures\npicture \"A\n",
         {"pack", m, Path("o.dxg")},
         1,
         "m.txt:2: missing closing quote"},
        {"archive sounds\npicture A\n",
         {"pack", m, Path("o.dxg")},
         1,
         "m.txt:2: expected \"sound NAME ...\""},
        {"archive pictures\npicture A file=missing.png\n",
         {"pack", m, Path("o.dxg")},
         1,
         "missing.png"},
        {"archive pictures\npicture A file=notpng.png\n",
         {"pack", m, Path("o.dxg")},
         1,
         "notpng.png: "},
        {"archive sounds\nsound A file=notwav.wav\n",
         {"pack", m, Path("o.dxg")},
         1,
         "notwav.wav: Wave is invalid"},
        {"archive pictures\ncolortable notpng.png\n",
         {"pack", m, Path("o.dxg")},
         1,
         "notpng.png: a colour table holds 1024 bytes, not 10"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        // Cases with no manifest leave m.txt as it was; none of them read it.
        if (!c.Manifest.empty())
            WriteText("m.txt", c.Manifest);
        EXPECT_EQ(Run(c.Args), c.Status);
        EXPECT_NE(Err.str().find(c.Message), std::string::npos) << Err.str();
    }
}

// Names with spaces, quotes, backslashes, tabs, newlines, a leading #, non-ASCII letters and =
// must all survive FormatManifest and then ParseManifest, as must their file names.
TEST(Manifest, OddNamesAndColoursComeBackUnchanged) {
    TManifest m;
    for (const std::string name :
         {"", "two words", "quote\"back\\slash", "tab\tnew\nline", "#hash", "\u00DCbung", "a=b"}) {
        TManifestPicture& p = m.Pictures.emplace_back();
        p.Entry.Name = name;
        p.File = name + ".png";
    }
    // 0xFF00000F and 0xFE123456 have bits above the 24 that #RRGGBB holds, so they must come back
    // through some other written form, as must clNone and clDefault.
    for (TColor key : {RGB(1, 2, 3), clNone, clDefault, 0xFF00000Fu, 0xFE123456u}) {
        TManifestPicture& p = m.Pictures.emplace_back();
        p.Entry.TransparentColor = key;
    }
    const TManifest read = ParseManifest(FormatManifest(m), "m");
    ASSERT_EQ(read.Pictures.size(), m.Pictures.size());
    for (size_t i = 0; i < m.Pictures.size(); ++i) {
        EXPECT_EQ(read.Pictures[i].Entry.Name, m.Pictures[i].Entry.Name);
        EXPECT_EQ(read.Pictures[i].File, m.Pictures[i].File);
        EXPECT_EQ(read.Pictures[i].Entry.TransparentColor, m.Pictures[i].Entry.TransparentColor);
    }
}

} // namespace
