/*
 * Tests CursorCounter, which counts hides and shows. Each change moves the count by one and
 * returns it, and the cursor is visible while the count is zero or above.
 */
#include "platform/sdl/CursorCounter.h"

#include <gtest/gtest.h>

namespace {

// Two hides reach -2 and need two shows to get back to 0. A show at 0 goes to 1, so one later hide
// still leaves the cursor visible.
TEST(CursorCounter, NestedHidesNeedAsManyShows) {
    platform::CursorCounter counter;
    EXPECT_TRUE(counter.visible());
    EXPECT_EQ(counter.change(false), -1);
    EXPECT_EQ(counter.change(false), -2);
    EXPECT_EQ(counter.change(true), -1);
    EXPECT_FALSE(counter.visible());
    EXPECT_EQ(counter.change(true), 0);
    EXPECT_TRUE(counter.visible());
    EXPECT_EQ(counter.change(true), 1);
    EXPECT_EQ(counter.change(false), 0);
    EXPECT_TRUE(counter.visible());
}

} // namespace
