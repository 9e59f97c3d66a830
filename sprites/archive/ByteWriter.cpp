#include "ByteWriter.h"

#include "ArchiveError.h"

#include <algorithm>
#include <cstdint>

void TByteWriter::U16(uint16_t value) {
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
}

void TByteWriter::U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
}

void TByteWriter::U64(uint64_t value) {
    U32(static_cast<uint32_t>(value));
    U32(static_cast<uint32_t>(value >> 32));
}

// Grown first and then filled: gcc 12 at -O3 takes a range inserted at the end of a vector it
// has just seen allocated for a few bytes as an overflow.
void TByteWriter::Bytes(std::span<const uint8_t> bytes) {
    const size_t at = FData.size();
    FData.resize(at + bytes.size());
    std::copy(bytes.begin(), bytes.end(), FData.data() + at);
}

void TByteWriter::Text(std::string_view text) {
    Bytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void TByteWriter::ShortString(std::string_view text) {
    if (text.size() > 255)
        throw EArchiveError("Text longer than 255 bytes cannot be stored here");
    U8(static_cast<uint8_t>(text.size()));
    Text(text);
}

void TByteWriter::Length32(size_t length) {
    if (length > UINT32_MAX)
        throw EArchiveError("Block longer than 4 GiB cannot be stored");
    U32(static_cast<uint32_t>(length));
}

void TByteWriter::PatchU32(size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        FData.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}
