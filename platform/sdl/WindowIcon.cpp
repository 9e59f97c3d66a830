/*
 * Decodes the PNG carried in the program with libpng's simplified API into top-down RGBA bytes,
 * and sets those bytes as the window icon through an SDL surface.
 */
#include "WindowIcon.h"

#include <SDL.h>
#include <png.h>

namespace platform {

std::optional<IconPixels> windowIconPixels() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, WindowIconPng, WindowIconPngSize))
        return std::nullopt;
    // Set after the header is read, so libpng converts whatever the PNG holds to RGBA.
    image.format = PNG_FORMAT_RGBA;
    IconPixels icon;
    icon.width = static_cast<int>(image.width);
    icon.height = static_cast<int>(image.height);
    icon.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return icon;
}

void setWindowIcon(SDL_Window* window) {
    std::optional<IconPixels> icon = windowIconPixels();
    if (!icon)
        return;
    // The surface only borrows icon's bytes and is freed while icon still lives.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon->rgba.data(), icon->width, icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace platform
