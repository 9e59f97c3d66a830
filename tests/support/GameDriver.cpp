/*
 * Sets up the whole game for a test. The driver makes its own temporary game folder unless one is
 * given, builds the headless platform on that folder, then the application and the main form. It
 * runs the message loop for a number of frames or for a span of time, queues events at the current
 * time, and reads pixels from the last picture shown. LitButtons reads the global game state.
 */
#include "GameDriver.h"

#include "shell/GameState.h"

namespace {

// A null result means the caller gave a folder. FOwnFolder is declared before Folder, so Folder's
// initializer can read its Path.
std::unique_ptr<TGameFolder> FolderUnlessGiven(const std::optional<std::string>& folder) {
    return folder ? nullptr : std::make_unique<TGameFolder>();
}

} // namespace

TGameDriver::TGameDriver(uint64_t seed, std::optional<std::string> folder, bool soundDevice)
    : FOwnFolder(FolderUnlessGiven(folder)), Folder(folder ? *folder : FOwnFolder->Path),
      Platform(seed, Folder + "brontovar"), Application(Platform, TForm1::Caption) {
    Platform.setAudioAvailable(soundDevice);
    // G is reset before the form is built, and again after the form is destroyed, so no state
    // carries over from one driver to the next.
    G = TGameState{};
    Form = std::make_unique<TForm1>(Platform, Application);
}

TGameDriver::~TGameDriver() {
    Form.reset();
    G = TGameState{};
}

int TGameDriver::RunFrames(int frames, uint32_t limitMs) {
    const int target = Platform.presentCount() + frames;
    const uint32_t start = Platform.milliseconds();
    while (Platform.presentCount() < target && !Application.Terminated() &&
           Platform.milliseconds() - start < limitMs)
        Application.HandleMessage();
    // Gives the number of frames actually shown, which is fewer than asked for when the game ends
    // or the limit runs out first. The unsigned time difference stays correct across a clock wrap.
    return frames - (target - Platform.presentCount());
}

void TGameDriver::RunFor(uint32_t ms) {
    const uint32_t start = Platform.milliseconds();
    uint32_t elapsed = 0;
    while (elapsed < ms && !Application.Terminated()) {
        // The remaining time bounds how long one message may wait.
        Application.HandleMessage(ms - elapsed);
        elapsed = Platform.milliseconds() - start;
    }
}

void TGameDriver::Send(const platform::Event& event) {
    Platform.at(Platform.milliseconds(), event);
}

void TGameDriver::Send(platform::EventType type) {
    platform::Event event;
    event.type = type;
    Send(event);
}

uint32_t TGameDriver::Pixel(int x, int y) const {
    // Pixels are stored row by row, and at() throws on an index out of range.
    return Platform.lastPicture().at(static_cast<size_t>(y) * Platform.pictureWidth() + x);
}

int LitButtons() {
    int lit = 0;
    for (int k = 1; k <= 6; ++k)
        if (G.MenuButtons[k] && !G.MenuButtons[k]->Killed() && G.MenuButtons[k]->Highlighted)
            lit = lit * 10 + k;
    return lit;
}
