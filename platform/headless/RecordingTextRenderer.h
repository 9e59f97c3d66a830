#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct DrawnText {
    FontSpec font;
    uint32_t rgb = 0;
    int x = 0;
    int y = 0;
    std::string text;

    bool operator==(const DrawnText&) const = default;
};

// Draws through another renderer and notes every text it drew, so tests can read the words on a
// picture instead of its pixels.
class RecordingTextRenderer : public TextRenderer {
  public:
    explicit RecordingTextRenderer(std::unique_ptr<TextRenderer> drawer)
        : FDrawer(std::move(drawer)) {}

    void draw(const PixelView& target, const FontSpec& font, uint32_t rgb, int x, int y,
              std::string_view text) override {
        FDrawer->draw(target, font, rgb, x, y, text);
        FDrawn.push_back({font, rgb, x, y, std::string(text)});
    }
    int textWidth(const FontSpec& font, std::string_view text) override {
        return FDrawer->textWidth(font, text);
    }
    int textHeight(const FontSpec& font) override { return FDrawer->textHeight(font); }

    // The texts drawn since the previous call, in drawing order.
    std::vector<DrawnText> takeDrawn() { return std::exchange(FDrawn, {}); }

  private:
    std::unique_ptr<TextRenderer> FDrawer;
    std::vector<DrawnText> FDrawn;
};

} // namespace platform
