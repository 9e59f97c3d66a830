/*
 * Tests RIFF wave parsing and encoding and the wave archive built on them. Riff and Chunk assemble
 * files byte by byte with TByteWriter. ParseWave reads them under one of two chunk layouts, and
 * EncodeWave must produce files ParseWave reads back. The archive tests write TWaveArchive items
 * and read them back, also editing the intermediate object stream to reach values the writer never
 * emits.
 */
#include "ArchiveTestSupport.h"
#include "sprites/archive/ArchiveError.h"
#include "sprites/archive/ByteWriter.h"
#include "sprites/archive/WaveArchive.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// 22050 Hz, mono, 8 bits.
const std::string Format = "\x01\x00\x01\x00\x22\x56\x00\x00\x22\x56\x00\x00\x01\x00\x08\x00"s;

// The RIFF size counts the 4-byte "WAVE" tag plus the chunks, not the 8-byte RIFF header.
std::vector<uint8_t> Riff(const std::string& chunks) {
    TByteWriter out;
    out.Text("RIFF");
    out.U32(uint32_t(chunks.size() + 4));
    out.Text("WAVE");
    out.Text(chunks);
    return out.Take();
}

// Chunk sizes exclude the pad byte. A pad byte is added only on request and only after an
// odd-sized body, such as "odd" (3 bytes).
std::string Chunk(const std::string& id, const std::string& body, bool pad = false) {
    TByteWriter out;
    out.Text(id);
    out.U32(uint32_t(body.size()));
    out.Text(body);
    if (pad && body.size() % 2)
        out.U8(0);
    const auto bytes = out.Take();
    return {bytes.begin(), bytes.end()};
}

// Under AsStored, the 3-byte LIST body is followed directly by the next chunk header, with no pad.
// Format holds 22050 as bytes 0x22 0x56, which little-endian is 0x5622 = 22050.
TEST(Wave, ArchivesTakeAnOddChunkBeforeDataAsStored) {
    const TWave wave = ParseWave(
        Riff(Chunk("fmt ", Format) + Chunk("LIST", "odd") + Chunk("data", "\x80\x81\x7F"s)),
        TChunkLayout::AsStored);
    EXPECT_EQ(wave.Format, Bytes(Format));
    EXPECT_EQ(wave.Data, Bytes("\x80\x81\x7F"));
    EXPECT_EQ(wave.FormatTag(), 1);
    EXPECT_EQ(wave.Channels(), 1);
    EXPECT_EQ(wave.SamplesPerSec(), 22050u);
    EXPECT_EQ(wave.BlockAlign(), 1);
    EXPECT_EQ(wave.BitsPerSample(), 8);
}

TEST(Wave, StandardFilesPadOddChunksAndEndAtTheRiffSize) {
    auto file =
        Riff(Chunk("LIST", "odd", true) + Chunk("fmt ", Format) + Chunk("data", "abc", true));
    // This chunk lies past the RIFF size and claims 0xFFFFFFFF bytes. It is accepted only because
    // the walk stops at the RIFF size.
    file.insert(file.end(), {'j', 'u', 'n', 'k', 0xFF, 0xFF, 0xFF, 0xFF});
    const TWave wave = ParseWave(file, TChunkLayout::Padded);
    EXPECT_EQ(wave.Format, Bytes(Format));
    EXPECT_EQ(wave.Data, Bytes("abc"));
}

// Eight zero bytes read as a zero id and zero size and end the walk, so the garbage after them is
// never parsed. With no "fmt " chunk, Format stays empty and the accessors return 0.
TEST(Wave, AZeroChunkIdEndsTheWalk) {
    const TWave wave = ParseWave(Riff(Chunk("data", "ab") + std::string(8, '\0') + "garbage"),
                                 TChunkLayout::AsStored);
    EXPECT_EQ(wave.Data, Bytes("ab"));
    EXPECT_TRUE(wave.Format.empty());
    EXPECT_EQ(wave.SamplesPerSec(), 0u);
}

// The format is 17 bytes and the data 3, so both are odd and the padding rule matters in each
// layout.
TEST(Wave, EncodedWavesParseBackInBothLayouts) {
    const TWave source{Bytes(Format + "\x01"), Bytes("odd")};
    for (TChunkLayout layout : {TChunkLayout::AsStored, TChunkLayout::Padded})
        EXPECT_EQ(ParseWave(EncodeWave(source, layout), layout), source);
}

// The cases are: no bytes; a bare "RIFF"; a wrong RIFF tag; a wrong WAVE tag; a "fmt " chunk cut
// to 12 of its 16 body bytes; and a data size of 0xFFFFFFFF with 3 bytes present.
TEST(Wave, DamagedWavesAreInvalid) {
    const std::vector<std::vector<uint8_t>> cases = {
        {},
        Bytes("RIFF"),
        Bytes("RIFX\x04\x00\x00\x00WAVE"s),
        Bytes("RIFF\x04\x00\x00\x00WAVF"s),
        Riff(Chunk("fmt ", Format).substr(0, 20)),
        Riff("data\xFF\xFF\xFF\xFF"
             "abc"s),
    };
    for (const auto& input : cases) {
        try {
            ParseWave(input, TChunkLayout::AsStored);
            ADD_FAILURE() << "accepted " << input.size() << " bytes";
        } catch (const EArchiveError& e) {
            EXPECT_STREQ(e.what(), "Wave is invalid");
        }
    }
}

TEST(WaveArchive, WrittenArchivesReadBackTheSame) {
    TWaveArchive source;
    // Fields in order: name, looped flag, maximum playing count, wave (format, data). "Silent" has
    // an empty wave, which must also survive the round trip.
    source.Items.push_back({"Shot", false, 2, {Bytes(Format), Bytes("\x80\x90\xA0")}});
    source.Items.push_back({"Loop", true, 0, {Bytes(Format), Bytes("xy")}});
    source.Items.push_back({"Silent", false, 0, {}});
    const TWaveArchive read = ReadWaveArchive(WriteWaveArchive(source));
    ASSERT_EQ(read.Items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.Items[i].Name, source.Items[i].Name);
        EXPECT_EQ(read.Items[i].Looped, source.Items[i].Looped);
        EXPECT_EQ(read.Items[i].MaxPlayingCount, source.Items[i].MaxPlayingCount);
        EXPECT_EQ(read.Items[i].Wave, source.Items[i].Wave);
    }
}

TEST(WaveArchive, NegativePlayingCountReadsAsZero) {
    TWaveArchive source;
    source.Items.push_back({"Beep", false, 0, {}});
    TObject root = ReadObjectStream(WriteWaveArchive(source));
    // In a wave archive the item collection is the first root property. The count is overwritten
    // in the object stream because the archive writer is given only non-negative values.
    for (TProperty& p : root.Properties[0].Value.Items[0].Properties)
        if (p.Name == "MaxPlayingCount")
            p.Value.Integer = -5;
    EXPECT_EQ(ReadWaveArchive(WriteObjectStream(root)).Items[0].MaxPlayingCount, 0);
}

} // namespace
