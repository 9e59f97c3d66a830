/*
 * Walks a borrowed byte span with one cursor; reads go through Peek or Bytes, which check the
 * bound first, so a short read throws the constructor's message and leaves the position unchanged.
 */
#include "ByteReader.h"

#include "ArchiveError.h"

uint8_t TByteReader::Peek() const {
    if (AtEnd())
        Fail();
    return FData[FPos];
}

uint8_t TByteReader::U8() {
    const uint8_t value = Peek();
    ++FPos;
    return value;
}

uint16_t TByteReader::U16() {
    const auto b = Bytes(2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t TByteReader::U32() {
    const auto b = Bytes(4);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint64_t TByteReader::U64() {
    // Read into a local first: two U32 calls in one expression have no fixed order, and the low
    // half must come first.
    const uint64_t low = U32();
    return low | uint64_t(U32()) << 32;
}

std::span<const uint8_t> TByteReader::Bytes(uint64_t count) {
    if (count > Remaining())
        Fail();
    const auto part = FData.subspan(FPos, static_cast<size_t>(count));
    FPos += static_cast<size_t>(count);
    return part;
}

std::string TByteReader::Text(uint64_t count) {
    const auto b = Bytes(count);
    return {b.begin(), b.end()};
}

void TByteReader::Fail() const {
    throw EArchiveError(FDamagedText);
}
