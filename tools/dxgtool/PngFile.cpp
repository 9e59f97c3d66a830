/*
 * Converts between PNG files and TSurface through libpng's simplified png_image interface. Reading
 * decodes to RGBA bytes and then fills the surface pixel by pixel; writing packs the surface into
 * RGB bytes and hands them to libpng.
 */
#include "PngFile.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Larger pictures than this are no game art; refusing them keeps a damaged header from
// asking for gigabytes.
constexpr png_uint_32 MaxSide = 16384;

[[noreturn]] void Fail(const std::string& path, const char* message) {
    throw std::runtime_error(path + ": " + message);
}

} // namespace

TSurface ReadPng(const std::string& path, std::optional<TColor> clearColor) {
    png_image image;
    // The simplified interface needs a zeroed structure with its version set before any call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        Fail(path, image.message);
    // The size is checked from the header before the pixel buffer is sized; the image is freed
    // because begin_read left it open.
    if (image.width > MaxSide || image.height > MaxSide) {
        png_image_free(&image);
        Fail(path, "picture is larger than 16384 pixels on a side");
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        Fail(path, image.message);

    TSurface picture(static_cast<int>(image.width), static_cast<int>(image.height));
    const png_byte* p = rgba.data();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x, p += 4)
            picture.SetPixel(x, y, p[3] < 128 && clearColor ? *clearColor : RGB(p[0], p[1], p[2]));
    return picture;
}

void WritePng(const std::string& path, const TSurface& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb;
    rgb.reserve(PNG_IMAGE_SIZE(image));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor c = picture.Pixel(x, y);
            // Bits 16 to 23 of the colour go first as red, then green and blue.
            rgb.insert(rgb.end(), {png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
        }
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        Fail(path, image.message);
}
