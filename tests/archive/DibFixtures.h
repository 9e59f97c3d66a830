#pragma once

#include "sprites/Surface.h"
#include "sprites/archive/ByteWriter.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Writes DIBs field by field, for fixtures and for damaged variants.
class TDibBuilder {
  public:
    // A 40-byte header; a negative height stores the top row first.
    TDibBuilder(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0,
                uint32_t imageSize = 0, uint32_t colorsUsed = 0) {
        Out.U32(40);
        Out.I32(width);
        Out.I32(height);
        Out.U16(1);
        Out.U16(bits);
        Out.U32(compression);
        Out.U32(imageSize);
        Out.U32(0);
        Out.U32(0);
        Out.U32(colorsUsed);
        Out.U32(0);
    }
    // A 12-byte header.
    TDibBuilder(uint16_t width, uint16_t height, uint16_t bits) {
        Out.U32(12);
        Out.U16(width);
        Out.U16(height);
        Out.U16(1);
        Out.U16(bits);
    }

    TDibBuilder& Quad(TColor c) {
        return Bytes({uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
    }
    TDibBuilder& Triple(TColor c) { return Bytes({uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)}); }
    TDibBuilder& U32(uint32_t v) { return Out.U32(v), *this; }
    TDibBuilder& U16(uint16_t v) { return Out.U16(v), *this; }
    TDibBuilder& Bytes(std::initializer_list<uint8_t> bytes) { return Out.Bytes(bytes), *this; }
    std::vector<uint8_t> Take() { return Out.Take(); }

  private:
    TByteWriter Out;
};

// Small hand-built DIBs, one per stored form, with the picture each must decode to.
struct TDibFixture {
    std::string Name;
    std::vector<uint8_t> Dib; // header, masks, palette and pixels
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Expected; // row by row from the top
};

std::vector<TDibFixture> DibFixtures();
