#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Little-endian output into a growing buffer.
class TByteWriter {
  public:
    void U8(uint8_t value) { FData.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void U64(uint64_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Bytes(std::span<const uint8_t> bytes);
    void Text(std::string_view text);
    // One length byte and the text; longer text is an EArchiveError.
    void ShortString(std::string_view text);
    // A length that does not fit 32 bits cannot be stored (EArchiveError).
    void Length32(size_t length);

    size_t Size() const { return FData.size(); }
    void PatchU32(size_t at, uint32_t value);
    std::vector<uint8_t> Take() { return std::move(FData); }

  private:
    std::vector<uint8_t> FData;
};
