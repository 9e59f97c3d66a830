#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A RIFF WAVE sound: the format record as stored and the sample bytes.
struct TWave {
    std::vector<uint8_t> Format;
    std::vector<uint8_t> Data;

    bool Empty() const { return Format.empty() && Data.empty(); }
    // Fields of the format record; 0 where the record is too short to hold them.
    uint16_t FormatTag() const { return Field16(0); }
    uint16_t Channels() const { return Field16(2); }
    uint32_t SamplesPerSec() const { return Field32(4); }
    uint32_t AvgBytesPerSec() const { return Field32(8); }
    uint16_t BlockAlign() const { return Field16(12); }
    uint16_t BitsPerSample() const { return Field16(14); }

    bool operator==(const TWave&) const = default;

  private:
    uint16_t Field16(size_t at) const;
    uint32_t Field32(size_t at) const;
};

// Archives take chunk sizes as stored; standard WAV files pad odd chunks to even lengths and
// end where the RIFF size says.
enum class TChunkLayout { AsStored, Padded };

// Throws EArchiveError "Wave is invalid" unless the data is "RIFF" <size> "WAVE" and chunks.
TWave ParseWave(std::span<const uint8_t> riff, TChunkLayout layout);
std::vector<uint8_t> EncodeWave(const TWave& wave, TChunkLayout layout);
