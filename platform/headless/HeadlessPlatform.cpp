/*
 * Stands in for the real platform in tests, with a clock that moves only when told to or when the
 * game waits. Scripted input sits in a deque kept in time order, and poll hands one entry at a
 * time to the input rules, taking the next only once the rules have nothing pending. wait moves
 * the clock to the next scripted time, or to its deadline. present keeps a tightly packed copy of
 * each picture along with the texts recorded since the last one. Message boxes, external openings
 * and HTTP requests are noted until forgetRecords clears them.
 */
#include "HeadlessPlatform.h"

#include "platform/music/XmpMusic.h"
#include "platform/text/TtfTextRenderer.h"

#include <algorithm>

namespace platform {

// The recording text renderer draws through a TTF renderer, so pictures get real glyphs while the
// drawn words are noted as well.
HeadlessPlatform::HeadlessPlatform(uint64_t performanceCounter, std::string executablePath)
    : FCounter(performanceCounter), FExecutablePath(std::move(executablePath)),
      FText(createTtfTextRenderer()), FMusic(createXmpMusic()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

namespace {

// Times on the wrapping millisecond clock: a is before b.
bool earlier(uint32_t a, uint32_t b) {
    // The signed difference survives the clock's wrap as long as the two times lie within 2^31 ms
    // of each other. For example, a = 0xFFFFFFF0 and b = 0x10 give a - b = 0xFFFFFFE0, which is
    // -32, so a counts as earlier.
    return static_cast<int32_t>(a - b) < 0;
}

} // namespace

void HeadlessPlatform::schedule(uint32_t timeMs, const Incoming& input) {
    // upper_bound puts the new entry after every entry with the same time, so inputs scheduled for
    // one moment arrive in the order they were scheduled.
    auto later =
        std::upper_bound(FScript.begin(), FScript.end(), timeMs,
                         [](uint32_t t, const Scheduled& s) { return earlier(t, s.time); });
    FScript.insert(later, {timeMs, input});
}

void HeadlessPlatform::pressKey(uint32_t timeMs, int virtualKey) {
    input(timeMs, DeviceInput::keyDown(virtualKey));
}

void HeadlessPlatform::releaseKey(uint32_t timeMs, int virtualKey, bool alt) {
    input(timeMs, DeviceInput::keyUp(virtualKey, alt));
}

void HeadlessPlatform::pressButton(uint32_t timeMs, MouseButton button, int x, int y) {
    input(timeMs, DeviceInput::buttonDown(button, x, y));
}

void HeadlessPlatform::releaseButton(uint32_t timeMs, MouseButton button, int x, int y) {
    input(timeMs, DeviceInput::buttonUp(button, x, y));
}

void HeadlessPlatform::loseFocus(uint32_t timeMs) {
    input(timeMs, DeviceInput::focusLost());
}

void HeadlessPlatform::gainFocus(uint32_t timeMs) {
    input(timeMs, DeviceInput::focusGained());
}

void HeadlessPlatform::releasePadButton(uint32_t timeMs, PadButton button) {
    input(timeMs, DeviceInput::padButtonUp(button));
}

bool HeadlessPlatform::readJoystick(int index, JoystickState& out) {
    // Only the single pad at index 0 can exist, and only while setJoystick has given it a state.
    if (index != 0 || !FJoystick)
        return false;
    out = *FJoystick;
    return true;
}

void HeadlessPlatform::open(const std::string& title, int width, int height) {
    FTitle = title;
    FOpen = true;
    FInput.setPictureSize(width, height);
}

void HeadlessPlatform::present(const PixelView& picture) {
    ++FPresents;
    // The texts drawn since the previous present become lastTexts, so each picture's words stay
    // apart from the next one's.
    FTexts = FText.takeDrawn();
    FPictureWidth = picture.width;
    // The source rows are pitch apart and may hold more than width pixels, so the picture is
    // copied row by row into a buffer exactly width by height.
    FPicture.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels + static_cast<size_t>(y) * picture.pitch, picture.width,
                    FPicture.begin() + static_cast<ptrdiff_t>(y) * picture.width);
}

bool HeadlessPlatform::due() const {
    // An entry is due once the clock has reached its time or passed it.
    return !FScript.empty() && !earlier(FNow, FScript.front().time);
}

bool HeadlessPlatform::poll(Event& out) {
    // Scripted input goes into the rules only while they have nothing pending, so the events one
    // input produces all come out before the next input, and the key state it changes, takes
    // effect.
    while (!FInput.pending() && due()) {
        FInput.take(FScript.front().input);
        FScript.pop_front();
    }
    return FInput.next(out);
}

bool HeadlessPlatform::wait(Event& out, uint32_t timeoutMs) {
    // The deadline wraps with the clock, and earlier keeps comparisons right across the wrap.
    const uint32_t deadline = FNow + timeoutMs;
    // Input the game hears nothing of (a key press) still moves the clock to its time.
    while (!poll(out)) {
        // With nothing scripted by the deadline, the clock stops at the deadline and the wait
        // times out.
        if (FScript.empty() || earlier(deadline, FScript.front().time)) {
            FNow = deadline;
            return false;
        }
        FNow = FScript.front().time;
    }
    return true;
}

void HeadlessPlatform::postKeyUp(int virtualKey) {
    FInput.postKeyUp(virtualKey);
}

void HeadlessPlatform::messageBox(const std::string& caption, const std::string& text) {
    FBoxes.emplace_back(caption, text);
    // The input rules are told that a modal box has closed, just as they would be after a real box
    // returns.
    FInput.modalBoxClosed();
}

bool HeadlessPlatform::openExternal(const std::string& target) {
    FOpened.push_back(target);
    return true;
}

void HeadlessPlatform::forgetRecords() {
    FBoxes.clear();
    FOpened.clear();
    FScriptedHttp.forgetRequests();
}

bool HeadlessPlatform::openAudio(int rate, AudioSource& source) {
    if (!FAudioAvailable)
        return false;
    FAudioSource = &source;
    FAudioRate = rate;
    return true;
}

void HeadlessPlatform::closeAudio() {
    FAudioSource = nullptr;
    FAudioRate = 0;
}

std::vector<int16_t> HeadlessPlatform::pullAudio(size_t frames) {
    // There are two interleaved samples per frame, zero-initialised, so a closed device yields
    // silence.
    std::vector<int16_t> out(frames * 2);
    if (FAudioSource)
        FAudioSource->render(out.data(), frames);
    return out;
}

} // namespace platform
