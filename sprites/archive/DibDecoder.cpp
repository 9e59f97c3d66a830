/*
 * Turns DIB bytes into a surface. ReadDibHeader consumes header, masks and palette; the pixel
 * bytes are then bounded and handed to the run-length or row decoder. A bare DIB's pixels start
 * where header reading stopped, while a BMP file supplies its own offset.
 */
#include "ArchiveError.h"
#include "Dib.h"
#include "DibPixels.h"

const char* const DibInvalid = "DIB is invalid";

namespace {

std::optional<TSurface> Decode(std::span<const uint8_t> dib, std::optional<size_t> pixelOffset) {
    TByteReader in(dib, DibInvalid);
    const TDibHeader h = ReadDibHeader(in);
    const size_t offset = pixelOffset.value_or(in.Position());
    if (offset > dib.size())
        throw EArchiveError(DibInvalid);
    std::span<const uint8_t> pixels = dib.subspan(offset);
    const bool rle =
        h.Compression == TDibCompression::Rle8 || h.Compression == TDibCompression::Rle4;
    if (rle) {
        if (h.ImageSize > pixels.size())
            throw EArchiveError(DibInvalid);
        pixels = pixels.first(h.ImageSize);
    } else if (h.Rows != 0 && h.Stride() > pixels.size() / h.Rows) {
        throw EArchiveError(DibInvalid);
    }
    if (h.Width == 0 || h.Rows == 0)
        return std::nullopt;
    TSurface picture(static_cast<int>(h.Width), static_cast<int>(h.Rows));
    if (rle)
        DecodeDibRle(h, pixels, picture);
    else
        DecodeDibRows(h, pixels, picture);
    return picture;
}

} // namespace

std::optional<TSurface> DecodeDib(std::span<const uint8_t> dib) {
    if (dib.empty())
        return std::nullopt;
    return Decode(dib, std::nullopt);
}

std::optional<TSurface> DecodeBmpFile(std::span<const uint8_t> file) {
    constexpr size_t FileHeaderSize = 14;
    TByteReader in(file, DibInvalid);
    if (in.Text(2) != "BM")
        throw EArchiveError(DibInvalid);
    in.Skip(8); // file size, reserved
    const uint32_t pixelOffset = in.U32();
    if (pixelOffset < FileHeaderSize)
        throw EArchiveError(DibInvalid);
    // The file's offset counts from its start, the span from after the 14-byte header: offset 54
    // becomes 40.
    return Decode(file.subspan(FileHeaderSize), pixelOffset - FileHeaderSize);
}
