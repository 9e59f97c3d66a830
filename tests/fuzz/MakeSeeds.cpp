// Writes a seed corpus for each fuzz target into the folder given, one folder per target.
#include "online/ScorePayload.h"
#include "server/Token.h"
#include "shell/ConfigFile.h"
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

void Save(const fs::path& file, std::span<const uint8_t> bytes) {
    fs::create_directories(file.parent_path());
    SaveFileBytes(file, bytes);
}

void Save(const fs::path& file, std::string_view text) {
    Save(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A played table with a full-length name and a length byte past the field's end, followed by the
// score and name the fuzz target enters.
std::vector<uint8_t> PlayedConfig() {
    TConfig config;
    SetDefaultConfig(config);
    config.PlayerName.Assign("Gunner");
    InsertHighScore(config, 5000 ^ ScoreMask, "Twelve chars");
    InsertHighScore(config, 70 ^ ScoreMask, "X");
    const auto record = EncodeConfig(config);
    std::vector<uint8_t> bytes(record.begin(), record.end());
    bytes[40] = 200; // the second entry's length byte
    bytes.insert(bytes.end(), {0x10, 0x27, 0x00, 0x00, 'N', 'e', 'w'});
    return bytes;
}

std::string Submission(std::string_view token) {
    return ScorePayload::BuildPayload("Ace|name=", 1234, token, "Gunner");
}

// A submission with "@" where the score service target puts the token it was handed, padded for
// a token of the length the server hands out.
std::string SubmissionForService() {
    const std::string token = NewToken();
    std::string payload = Submission(token);
    return payload.replace(payload.find(token), token.size(), "@");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds OUTDIR\n";
        return 2;
    }
    const fs::path out = argv[1];
    Save(out / "ObjectStream" / "pictures", WritePictureArchive(Pictures()));
    Save(out / "ObjectStream" / "sounds", WriteWaveArchive(Waves()));
    Save(out / "ObjectStream" / "every_type", WriteObjectStream(EveryType()));

    int n = 0;
    for (const TDibFixture& f : DibFixtures()) {
        const std::string_view classTag = "\x04TDIB";
        // Sized once and filled: appending to the short tag trips a false bounds warning in gcc 12.
        std::vector<uint8_t> data(classTag.size() + f.Dib.size());
        std::copy(f.Dib.begin(), f.Dib.end(),
                  std::copy(classTag.begin(), classTag.end(), data.begin()));
        Save(out / "PictureData" / ("dib" + std::to_string(n++)), data);
    }
    Save(out / "PictureData" / "written", EncodePictureData(*Pictures().Items[0].Picture));

    Save(out / "Wave" / "written", EncodeWave(Wave(), TChunkLayout::AsStored));
    Save(out / "Wave" / "padded", EncodeWave({Wave().Format, {1, 2, 3}}, TChunkLayout::Padded));

    TConfig fresh;
    SetDefaultConfig(fresh);
    Save(out / "ConfigFile" / "fresh", EncodeConfig(fresh));
    Save(out / "ConfigFile" / "played", PlayedConfig());

    Save(out / "HttpReply" / "token",
         "scores.example /cgi/version.pl?version&prg=Brontovar\n"
         "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
         "Set-Cookie: sid=abc; Path=/; Domain=.example; Max-Age=600; HttpOnly\r\n"
         "set-cookie: near=1; Expires=Wed, 21 Oct 2099 07:28:00 GMT\r\n"
         "Set-Cookie: gone=1; Expires=Thu, 01 Jan 1970 00:00:00 GMT; Secure\r\n\r\n"
         "OK|0.1|Brontovar|300|K7pQ2mZx9LbR4tVw8NcY|");
    Save(out / "HttpReply" / "address", "\n\r\nhttp://127.0.0.1:8642/\n");

    Save(out / "ScoreQuery" / "version", "version&prg=Brontovar");
    Save(out / "ScoreQuery" / "table", "prg=Brontovar&show&type=0");
    Save(out / "ScoreQuery" / "submission",
         "hs&prg=Brontovar&inf=" + ScorePayload::EncodePayload(Submission("K7pQ2mZx9LbR4tVw8NcY")));
    Save(out / "ScoreQuery" / "payload", Submission("tok"));

    // Lines of the score service target: a token, a submission with it, the table, a pause.
    Save(out / "ScoreService" / "session",
         "\x40version&prg=Brontovar\n\x41" + SubmissionForService() +
             "\n\x02/cgi/version.pl?prg=Brontovar&show&type=0\n\x03\x10\n\x81" +
             SubmissionForService() + "\n\x02/\n");
    return 0;
}
