/*
 * Checks that the headless text renderer both draws into the pixels and records each text. present
 * hands over the texts drawn since the previous present and then starts a fresh list.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::DrawnText;
using platform::FontSpec;

TEST(HeadlessTexts, ThePresentedPictureKeepsTheTextsDrawnForIt) {
    platform::HeadlessPlatform headless;
    std::vector<uint32_t> pixels(200 * 50, 0);
    const platform::PixelView picture{pixels.data(), 200, 50, 200};
    const FontSpec small{"Arial", 10, false};
    const FontSpec bold{"Arial", 12, true};

    headless.text().draw(picture, small, 0xFFFFFF, 3, 4, "Score");
    headless.text().draw(picture, bold, 0xFF9900, 50, 20, "Level 2");
    // Drawing alone leaves lastTexts unchanged; the list changes only at present.
    EXPECT_TRUE(headless.lastTexts().empty()); // not shown yet
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; }));

    headless.present(picture);
    EXPECT_EQ(headless.lastTexts(), (std::vector<DrawnText>{{small, 0xFFFFFF, 3, 4, "Score"},
                                                            {bold, 0xFF9900, 50, 20, "Level 2"}}));

    headless.text().draw(picture, small, 0x00FF00, 0, 0, "Paused");
    headless.present(picture);
    EXPECT_EQ(headless.lastTexts(), (std::vector<DrawnText>{{small, 0x00FF00, 0, 0, "Paused"}}));
    // A present with nothing drawn since the last one yields an empty list, so texts do not carry
    // over between pictures.
    headless.present(picture);
    EXPECT_TRUE(headless.lastTexts().empty());
    EXPECT_GT(headless.text().textWidth(small, "Score"), 0);
}

} // namespace
