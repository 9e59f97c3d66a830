#pragma once

#include "RecordingTextRenderer.h"
#include "ScriptedHttpClient.h"

#include "platform/DeviceInput.h"
#include "platform/InputRules.h"
#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A machine without a screen, for tests: time stands still until something waits, input comes
// from a script at given times, and every shown picture, and the texts on it, can be read back.
// Scripted device input goes through the same rules as the real window's (InputRules.h), and
// takes effect, held keys included, when the clock reaches its time.
class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(uint64_t performanceCounter = 1,
                              std::string executablePath = "/opt/brontovar/brontovar");
    ~HeadlessPlatform() override;

    // Script. An event given to at() reaches the game as it is once the clock reaches timeMs, past
    // the input rules: meant for window and session events (CloseRequest, SysCommand, Quit) and
    // pointer motion. Keys, buttons, pad buttons and focus are the device calls' job.
    void at(uint32_t timeMs, const Event& event) { schedule(timeMs, event); }
    // What the keyboard, the mouse and the window manager do at timeMs.
    void input(uint32_t timeMs, const DeviceInput& what) { schedule(timeMs, what); }
    void pressKey(uint32_t timeMs, int virtualKey);
    void releaseKey(uint32_t timeMs, int virtualKey, bool alt = false);
    void pressButton(uint32_t timeMs, MouseButton button, int x, int y);
    void releaseButton(uint32_t timeMs, MouseButton button, int x, int y);
    void loseFocus(uint32_t timeMs);
    void gainFocus(uint32_t timeMs);
    void releasePadButton(uint32_t timeMs, PadButton button);
    void advance(uint32_t ms) { FNow += ms; }
    // Held at once, without an event: a starting position.
    void setKeyDown(int virtualKey, bool down) { FInput.setDown(virtualKey, down); }
    // The one pad plugged in, as it stands from now on; none when empty.
    void setJoystick(std::optional<JoystickState> pad) { FJoystick = pad; }

    // Inspection.
    const std::vector<uint32_t>& lastPicture() const { return FPicture; }
    // The texts drawn through text() since the picture before it, in drawing order.
    const std::vector<DrawnText>& lastTexts() const { return FTexts; }
    int pictureWidth() const { return FPictureWidth; }
    int presentCount() const { return FPresents; }
    int cursorCounter() const { return FCursor; }
    bool relativePointer() const { return FRelative; }
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const { return FBoxes; }
    const std::vector<std::string>& opened() const { return FOpened; }
    const std::string& title() const { return FTitle; }
    // A display that cannot go full screen when on: the window stays as it is.
    void setFullScreenRefused(bool on) { FRefuseFullScreen = on; }
    // Lets go of the message boxes, openings and requests noted so far: a run too long to keep
    // them all reads them now and then, so that they do not pile up.
    void forgetRecords();
    // A machine without a sound device when off; set before the game opens the device.
    void setAudioAvailable(bool on) { FAudioAvailable = on; }
    bool audioOpen() const { return FAudioSource != nullptr; }
    int audioRate() const { return FAudioRate; }
    // The next frames the device would play, interleaved stereo; silence while it is closed.
    std::vector<int16_t> pullAudio(size_t frames);

    // Display
    void open(const std::string& title, int width, int height) override;
    void setFullScreen(bool on) override { FFullScreen = on && !FRefuseFullScreen; }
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
    bool isDown(int virtualKey) override { return FInput.isDown(virtualKey); }
    // Joysticks
    bool readJoystick(int index, JoystickState& out) override;
    // Pointer
    int showCursor(bool show) override { return FCursor += show ? 1 : -1; }
    void setRelative(bool on) override { FRelative = on; }
    // Shell
    void messageBox(const std::string& caption, const std::string& text) override;
    bool openExternal(const std::string& target) override;
    // Found beside the program path given, by the same rules as for the real program.
    GameFolders gameFolders() override { return findGameFolders(FExecutablePath); }
    // AudioDevice: nothing plays by itself; a test pulls what the device would play.
    bool openAudio(int rate, AudioSource& source) override;
    void closeAudio() override;

    TextRenderer& text() override { return FText; }
    Music& music() override { return *FMusic; }
    // The game's requests go to a scripted client unless a test hands over another one, such as
    // the real client talking to a server of the test's own.
    HttpClient& http() override { return *FHttp; }
    ScriptedHttpClient& scriptedHttp() { return FScriptedHttp; }
    void useHttp(HttpClient& client) { FHttp = &client; }

  private:
    struct Scheduled {
        uint32_t time;
        Incoming input;
    };

    void schedule(uint32_t timeMs, const Incoming& input);
    bool due() const;

    uint32_t FNow = 0;
    uint64_t FCounter;
    std::string FExecutablePath;
    std::deque<Scheduled> FScript; // kept in time order
    InputRules FInput;             // what the script has brought so far, for the game
    std::optional<JoystickState> FJoystick;
    RecordingTextRenderer FText;
    std::unique_ptr<Music> FMusic;
    ScriptedHttpClient FScriptedHttp;
    HttpClient* FHttp = &FScriptedHttp;
    bool FAudioAvailable = true;
    AudioSource* FAudioSource = nullptr;
    int FAudioRate = 0;
    std::string FTitle;
    bool FOpen = false;
    bool FFullScreen = false;
    bool FRefuseFullScreen = false;
    bool FRelative = false;
    int FCursor = 0;
    int FPresents = 0;
    int FPictureWidth = 0;
    std::vector<uint32_t> FPicture;
    std::vector<DrawnText> FTexts;
    std::vector<std::pair<std::string, std::string>> FBoxes;
    std::vector<std::string> FOpened;
};

} // namespace platform
