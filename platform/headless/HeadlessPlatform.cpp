#include "HeadlessPlatform.h"

#include "platform/music/XmpMusic.h"
#include "platform/text/TtfTextRenderer.h"

#include <algorithm>

namespace platform {

HeadlessPlatform::HeadlessPlatform(uint64_t performanceCounter, std::string executablePath)
    : FCounter(performanceCounter), FExecutablePath(std::move(executablePath)),
      FText(createTtfTextRenderer()), FMusic(createXmpMusic()) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::at(uint32_t timeMs, const Event& event) {
    auto later = std::upper_bound(
        FScript.begin(), FScript.end(), timeMs,
        [](uint32_t t, const Scheduled& s) { return static_cast<int32_t>(t - s.time) < 0; });
    FScript.insert(later, {timeMs, event});
}

void HeadlessPlatform::open(const std::string& title, int, int) {
    FTitle = title;
    FOpen = true;
}

void HeadlessPlatform::present(const PixelView& picture) {
    ++FPresents;
    FPictureWidth = picture.width;
    FPicture.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels + static_cast<size_t>(y) * picture.pitch, picture.width,
                    FPicture.begin() + static_cast<ptrdiff_t>(y) * picture.width);
}

bool HeadlessPlatform::poll(Event& out) {
    if (FScript.empty() || static_cast<int32_t>(FNow - FScript.front().time) < 0)
        return false;
    out = FScript.front().event;
    FScript.pop_front();
    return true;
}

bool HeadlessPlatform::wait(Event& out, uint32_t timeoutMs) {
    if (poll(out))
        return true;
    const uint32_t deadline = FNow + timeoutMs;
    if (!FScript.empty() && static_cast<int32_t>(FScript.front().time - deadline) <= 0) {
        FNow = FScript.front().time;
        return poll(out);
    }
    FNow = deadline;
    return false;
}

void HeadlessPlatform::postKeyUp(int virtualKey) {
    Event e;
    e.type = EventType::KeyUp;
    e.key = virtualKey;
    at(FNow, e);
}

void HeadlessPlatform::messageBox(const std::string& caption, const std::string& text) {
    FBoxes.emplace_back(caption, text);
}

bool HeadlessPlatform::openExternal(const std::string& target) {
    FOpened.push_back(target);
    return true;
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
    std::vector<int16_t> out(frames * 2);
    if (FAudioSource)
        FAudioSource->render(out.data(), frames);
    return out;
}

} // namespace platform
