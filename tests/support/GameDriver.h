#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/Form1.h"

#include "SoundFixtures.h"

#include <memory>
#include <string>

// Runs the whole game headless from the test game folder: a fixed seed, a clock that only moves
// while the game waits, and events scripted at chosen times.
class TGameDriver {
  public:
    // folder: the game's own folder, with the trailing slash.
    explicit TGameDriver(uint64_t seed = 1, const std::string& folder = TestGameFolder(),
                         bool soundDevice = true);
    ~TGameDriver();

    platform::HeadlessPlatform Platform;
    TApplication Application;
    std::unique_ptr<TForm1> Form;

    // Handles messages until `frames` more pictures were shown; gives up after `limitMs` of
    // game time and returns how many were shown.
    int RunFrames(int frames, uint32_t limitMs = 60000);
    // Handles messages until the clock has moved on by ms.
    void RunFor(uint32_t ms);
    // An event delivered at the current time, before the next frame.
    void Send(const platform::Event& event);

    uint32_t Pixel(int x, int y) const;
};
