#pragma once

#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A machine without a screen, for tests: time stands still until something waits, events come
// from a script at given times, and every shown picture can be read back.
class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(uint64_t performanceCounter = 1,
                              std::string executablePath = "/opt/brontovar/brontovar");
    ~HeadlessPlatform() override;

    // Script and inspection.
    void at(uint32_t timeMs, const Event& event); // delivered once the clock reaches timeMs
    void advance(uint32_t ms) { FNow += ms; }
    void setKeyDown(int virtualKey, bool down) { FKeys.at(virtualKey) = down; }
    const std::vector<uint32_t>& lastPicture() const { return FPicture; }
    int pictureWidth() const { return FPictureWidth; }
    int presentCount() const { return FPresents; }
    int cursorCounter() const { return FCursor; }
    bool relativePointer() const { return FRelative; }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return FBoxes; }
    const std::vector<std::string>& opened() const { return FOpened; }
    const std::string& title() const { return FTitle; }
    // A machine without a sound device when off; set before the game opens the device.
    void setAudioAvailable(bool on) { FAudioAvailable = on; }
    bool audioOpen() const { return FAudioSource != nullptr; }
    int audioRate() const { return FAudioRate; }
    // The next frames the device would play, interleaved stereo; silence while it is closed.
    std::vector<int16_t> pullAudio(size_t frames);

    // Display
    void open(const std::string& title, int width, int height) override;
    void setFullScreen(bool on) override { FFullScreen = on; }
    bool fullScreen() const override { return FFullScreen; }
    bool canDraw() const override { return FOpen; }
    void present(const PixelView& picture) override;
    // Clock
    uint32_t milliseconds() override { return FNow; }
    uint64_t performanceCounter() override { return FCounter; }
    // EventQueue: waiting moves the clock to the next scripted event or the deadline.
    bool wait(Event& out, uint32_t timeoutMs) override;
    bool poll(Event& out) override;
    void postKeyUp(int virtualKey) override;
    // Keyboard
    bool isDown(int virtualKey) override { return FKeys.at(virtualKey); }
    // Pointer
    int showCursor(bool show) override { return FCursor += show ? 1 : -1; }
    void setRelative(bool on) override { FRelative = on; }
    // Shell
    void messageBox(const std::string& caption, const std::string& text) override;
    bool openExternal(const std::string& target) override;
    std::string executablePath() override { return FExecutablePath; }
    // AudioDevice: nothing plays by itself; a test pulls what the device would play.
    bool openAudio(int rate, AudioSource& source) override;
    void closeAudio() override;

    TextRenderer& text() override { return *FText; }
    Music& music() override { return *FMusic; }

  private:
    struct Scheduled {
        uint32_t time;
        Event event;
    };

    uint32_t FNow = 0;
    uint64_t FCounter;
    std::string FExecutablePath;
    std::deque<Scheduled> FScript; // kept in time order
    std::array<bool, 256> FKeys{};
    std::unique_ptr<TextRenderer> FText;
    std::unique_ptr<Music> FMusic;
    bool FAudioAvailable = true;
    AudioSource* FAudioSource = nullptr;
    int FAudioRate = 0;
    std::string FTitle;
    bool FOpen = false;
    bool FFullScreen = false;
    bool FRelative = false;
    int FCursor = 0;
    int FPresents = 0;
    int FPictureWidth = 0;
    std::vector<uint32_t> FPicture;
    std::vector<std::pair<std::string, std::string>> FBoxes;
    std::vector<std::string> FOpened;
};

} // namespace platform
