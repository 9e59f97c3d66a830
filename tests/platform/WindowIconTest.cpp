#include "platform/sdl/WindowIcon.h"

#include <gtest/gtest.h>

namespace {

// The icon the build embeds reads back as the picture drawn: a badge with see-through corners.
TEST(WindowIcon, TheBuiltInIconIsASquareBadgeWithClearCorners) {
    const std::optional<platform::IconPixels> icon = platform::windowIconPixels();
    ASSERT_TRUE(icon);
    const int size = icon->width;
    EXPECT_GE(size, 32);
    EXPECT_EQ(icon->height, size);
    ASSERT_EQ(icon->rgba.size(), static_cast<size_t>(size * size * 4));
    const auto alpha = [&](int x, int y) { return icon->rgba[(y * size + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(size - 1, size - 1), 0);
    EXPECT_EQ(alpha(size / 2, size / 2), 255);
}

} // namespace
