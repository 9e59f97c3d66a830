// bare_present: the yardstick for the idle menu's CPU. A window of the game's size that does
// nothing but show a picture through the same platform at the game's 50 frames a second, waiting
// between frames the way the game's loop does. One pixel of it changes every frame: the platform
// leaves out pictures the window already shows, and the yardstick is a loop that presents.
#include "platform/sdl/SdlPlatform.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

int main() {
    try {
        auto machine = platform::createSdlPlatform();
        constexpr int Width = 800, Height = 600;
        machine->open("Brontovar bare", Width, Height);
        std::vector<uint32_t> pixels(Width * Height, 0x335577);
        const platform::PixelView picture{pixels.data(), Width, Height, Width};
        uint32_t due = machine->milliseconds();
        for (;;) {
            platform::Event event;
            const uint32_t now = machine->milliseconds();
            const auto wait = static_cast<int32_t>(due - now);
            if (machine->wait(event, wait > 0 ? static_cast<uint32_t>(wait) : 0)) {
                if (event.type == platform::EventType::Quit ||
                    event.type == platform::EventType::CloseRequest)
                    return 0;
                continue;
            }
            pixels[0] ^= 1;
            machine->present(picture);
            due = machine->milliseconds() + 20;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bare_present: %s\n", e.what());
        return 1;
    }
}
