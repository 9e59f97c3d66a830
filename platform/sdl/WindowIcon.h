#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Window;

namespace platform {

// The game's icon as the build made it (assets/desktop), a PNG carried inside the program.
extern const unsigned char WindowIconPng[];
extern const std::size_t WindowIconPngSize;

struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows top down, four bytes a pixel, alpha last
};

// The built-in icon's pixels; nothing when the PNG cannot be read.
std::optional<IconPixels> windowIconPixels();

// Shows the game's icon in the window's title bar and the task switcher; a window without it
// still works, so a failure is let pass.
void setWindowIcon(SDL_Window* window);

} // namespace platform
