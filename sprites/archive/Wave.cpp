/*
 * Reads and writes RIFF WAVE data, keeping only the bodies of the fmt and data chunks. ParseWave
 * walks the chunks after the 12-byte header, skips unknown ids and keeps the last fmt and data
 * chunk it meets. EncodeWave writes the header with a zero size, then both chunks even when empty,
 * then patches the size in. The layout decides whether odd chunks get a pad byte and, when
 * parsing, whether the RIFF size limits the walk.
 */
#include "Wave.h"

#include "ArchiveError.h"
#include "ByteReader.h"
#include "ByteWriter.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr const char* WaveInvalid = "Wave is invalid";
constexpr size_t ChunkHeaderSize = 8;

} // namespace

uint16_t TWave::Field16(size_t at) const {
    // Little-endian, like all RIFF fields: bytes 0x34 0x12 read as 0x1234.
    return at + 2 <= Format.size() ? static_cast<uint16_t>(Format[at] | Format[at + 1] << 8) : 0;
}

uint32_t TWave::Field32(size_t at) const {
    // Checks all four bytes first, so with a 6-byte record Field32(4) gives 0 rather than a value
    // built from the two bytes present.
    return at + 4 <= Format.size() ? Field16(at) | uint32_t(Field16(at + 2)) << 16 : 0;
}

TWave ParseWave(std::span<const uint8_t> riff, TChunkLayout layout) {
    constexpr size_t HeaderSize = 12;
    TByteReader header(riff, WaveInvalid);
    if (riff.size() < HeaderSize || header.Text(4) != "RIFF")
        throw EArchiveError(WaveInvalid);
    // The RIFF size counts from after the size field, hence the 8 added back. Using uint64_t keeps
    // a size near UINT32_MAX from wrapping.
    const uint64_t riffEnd = uint64_t(header.U32()) + 8;
    if (header.Text(4) != "WAVE")
        throw EArchiveError(WaveInvalid);
    size_t end = riff.size();
    if (layout == TChunkLayout::Padded)
        end = static_cast<size_t>(std::clamp<uint64_t>(riffEnd, HeaderSize, riff.size()));
    TByteReader in(riff.subspan(HeaderSize, end - HeaderSize), WaveInvalid);

    TWave wave;
    // The walk ends at a zero chunk id, which is also what reading past the end gives.
    while (in.Remaining() >= ChunkHeaderSize) {
        const std::string id = in.Text(4);
        if (id == std::string(4, '\0'))
            break;
        const uint32_t size = in.U32();
        const auto body = in.Bytes(size);
        if (id == "fmt ")
            wave.Format.assign(body.begin(), body.end());
        else if (id == "data")
            wave.Data.assign(body.begin(), body.end());
        // A pad byte follows an odd-sized chunk, except when the data ends right there.
        if (layout == TChunkLayout::Padded && size % 2 && !in.AtEnd())
            in.Skip(1);
    }
    return wave;
}

std::vector<uint8_t> EncodeWave(const TWave& wave, TChunkLayout layout) {
    TByteWriter out;
    out.Text("RIFF");
    out.U32(0); // patched below
    out.Text("WAVE");
    for (const auto& [id, body] :
         {std::pair{"fmt ", &wave.Format}, std::pair{"data", &wave.Data}}) {
        out.Text(id);
        out.Length32(body->size());
        out.Bytes(*body);
        if (layout == TChunkLayout::Padded && body->size() % 2)
            out.U8(0);
    }
    if (out.Size() - 8 > UINT32_MAX)
        throw EArchiveError("Wave is too large to store");
    // Example: a 16-byte format and 3 data bytes, Padded, give 12 + 24 + 12 = 48 bytes and a
    // stored size of 40.
    out.PatchU32(4, static_cast<uint32_t>(out.Size() - 8));
    return out.Take();
}
