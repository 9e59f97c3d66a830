/*
 * Checks that Randomize with one seed replays the same Random(n) sequence, that Random(6) spreads
 * evenly over 0 to 5, and that any n of 1 or less gives 0.
 */
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(Random, SameSeedSameGameAndAFairSpread) {
    Randomize(42);
    std::vector<int32_t> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(Random(1000));
    Randomize(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random(1000), first[i]);

    std::array<int, 6> counts{};
    // at() throws on any value outside 0 to 5, so the range is checked as well.
    for (int i = 0; i < 60000; ++i)
        ++counts.at(static_cast<size_t>(Random(6)));
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 400);
}

TEST(Random, DegenerateRanges) {
    Randomize(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random(1), 0);
        EXPECT_EQ(Random(0), 0);
        EXPECT_EQ(Random(-5), 0);
    }
}

} // namespace
