#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Little-endian reads that never go past the end: running out throws EArchiveError with the
// message given at construction, so each layer reports damage in its own words.
class TByteReader {
  public:
    TByteReader(std::span<const uint8_t> data, const char* damagedText)
        : FData(data), FDamagedText(damagedText) {}

    size_t Position() const { return FPos; }
    size_t Remaining() const { return FData.size() - FPos; }
    bool AtEnd() const { return FPos == FData.size(); }
    uint8_t Peek() const;

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    uint64_t U64();
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    int64_t I64() { return static_cast<int64_t>(U64()); }

    // A count larger than what is left is damage, however the count was obtained.
    std::span<const uint8_t> Bytes(uint64_t count);
    void Skip(uint64_t count) { Bytes(count); }
    std::string Text(uint64_t count);
    std::string ShortString() { return Text(U8()); }

    [[noreturn]] void Fail() const;

  private:
    std::span<const uint8_t> FData;
    size_t FPos = 0;
    const char* FDamagedText;
};
