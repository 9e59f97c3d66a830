// Writes a seed corpus for each archive fuzz target into the folder given.
#include "sprites/archive/ArchiveFile.h"
#include "sprites/archive/PictureArchive.h"
#include "sprites/archive/PictureData.h"
#include "sprites/archive/PropertyValues.h"
#include "sprites/archive/WaveArchive.h"
#include "tests/archive/DibFixtures.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

TPictureArchive Pictures() {
    TPictureArchive archive;
    archive.ColorTable[4] = 255;
    TPictureEntry framed;
    framed.Name = "PlayerR";
    framed.PatternWidth = 2;
    framed.PatternHeight = 3;
    framed.SkipWidth = 1;
    framed.TransparentColor = RGB(255, 0, 255);
    framed.Picture = TSurface(5, 3);
    framed.Picture->FillRect({1, 1, 3, 2}, RGB(10, 20, 30));
    TPictureEntry bare;
    bare.Name = "Empty";
    bare.Transparent = false;
    bare.TransparentColor = 0xFF00000F;
    archive.Items = {framed, bare};
    return archive;
}

TWave Wave() {
    return {{1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0}, {0x80, 0x90, 0x70}};
}

TWaveArchive Waves() {
    TWaveArchive archive;
    archive.Items.push_back({"Shot", false, 2, Wave()});
    archive.Items.push_back({"Loop", true, 0, Wave()});
    return archive;
}

// One property of every value type.
TObject EveryType() {
    TObject object;
    object.ClassName = "TSeed";
    for (int code = 0; code <= static_cast<int>(TValueType::Utf8String); ++code) {
        TValue v;
        v.Type = static_cast<TValueType>(code);
        switch (v.Type) {
        case TValueType::Extended:
            v.Bytes = std::string(10, '\1');
            break;
        case TValueType::Single:
            v.Bytes = "abcd";
            break;
        case TValueType::Currency:
        case TValueType::Date:
            v.Bytes = "abcdefgh";
            break;
        case TValueType::List:
            v.Elements = {IntegerValue(5), StringValue("x")};
            break;
        case TValueType::Set:
            v.Elements = {ColorValue(RGB(255, 0, 0))};
            break;
        case TValueType::Collection:
            v.Items.push_back({3, {{"Name", StringValue("item")}}});
            break;
        default:
            v.Bytes = "text";
            v.Integer = 100;
        }
        // Appended rather than "P" + ...: gcc 12 at -O3 takes that for an overlapping copy.
        object.Properties.push_back({std::string("P").append(std::to_string(code)), v});
    }
    return object;
}

void Save(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    SaveFileBytes(file, bytes);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: archive_fuzz_seeds OUTDIR\n";
        return 2;
    }
    const fs::path out = argv[1];
    Save(out / "object_stream" / "pictures", WritePictureArchive(Pictures()));
    Save(out / "object_stream" / "sounds", WriteWaveArchive(Waves()));
    Save(out / "object_stream" / "every_type", WriteObjectStream(EveryType()));

    int n = 0;
    for (const TDibFixture& f : DibFixtures()) {
        const std::string_view classTag = "\x04TDIB";
        // Sized once and filled: appending to the short tag trips a false bounds warning in gcc 12.
        std::vector<uint8_t> data(classTag.size() + f.Dib.size());
        std::copy(f.Dib.begin(), f.Dib.end(),
                  std::copy(classTag.begin(), classTag.end(), data.begin()));
        Save(out / "picture_data" / ("dib" + std::to_string(n++)), data);
    }
    Save(out / "picture_data" / "written", EncodePictureData(*Pictures().Items[0].Picture));

    Save(out / "wave" / "written", EncodeWave(Wave(), TChunkLayout::AsStored));
    Save(out / "wave" / "padded", EncodeWave({Wave().Format, {1, 2, 3}}, TChunkLayout::Padded));
    return 0;
}
