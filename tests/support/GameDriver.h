#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/Form1.h"

#include <memory>

// Runs the whole game headless: a fixed seed, a clock that only moves while the game waits,
// and events scripted at chosen times.
class TGameDriver {
  public:
    explicit TGameDriver(uint64_t seed = 1);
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
