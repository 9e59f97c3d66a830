#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/Form1.h"

#include "GameFolder.h"
#include "SoundFixtures.h"

#include <memory>
#include <optional>
#include <string>

// Runs the whole game headless: a fixed seed, a clock that only moves while the game waits, and
// events scripted at chosen times. Without a folder it starts from a fresh copy of the test game.
class TGameDriver {
  public:
    // folder: the game's own folder, with the trailing slash.
    explicit TGameDriver(uint64_t seed = 1, std::optional<std::string> folder = std::nullopt,
                         bool soundDevice = true);
    ~TGameDriver();

  private:
    std::unique_ptr<TGameFolder> FOwnFolder; // made before the game starts, removed after it

  public:
    const std::string Folder;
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
    void Send(platform::EventType type);

    uint32_t Pixel(int x, int y) const;
};

// The lit buttons of the screen, as their numbers in a row: 1 for the first alone, 0 for none.
int LitButtons();
