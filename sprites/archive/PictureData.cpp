/*
 * Wraps a picture behind a class-name tag: TDIB is followed by a bare DIB, TBitmap by a 32-bit
 * length and a BMP file; encoding always writes TDIB.
 */
#include "PictureData.h"

#include "ByteReader.h"
#include "ByteWriter.h"
#include "Dib.h"
#include "sprites/SameText.h"

std::optional<TSurface> DecodePictureData(std::span<const uint8_t> data) {
    if (data.empty())
        return std::nullopt;
    TByteReader in(data, DibInvalid);
    const std::string className = in.ShortString();
    if (SameText(className, "TDIB"))
        return DecodeDib(data.subspan(in.Position()));
    if (SameText(className, "TBitmap"))
        return DecodeBmpFile(in.Bytes(in.U32()));
    // Any other class gives no picture rather than an error.
    return std::nullopt;
}

std::vector<uint8_t> EncodePictureData(const TSurface& picture) {
    TByteWriter out;
    out.ShortString("TDIB");
    out.Bytes(EncodeDib(picture));
    return out.Take();
}
