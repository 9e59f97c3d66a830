/*
 * Feeds one limiter, which allows two requests per 60-second window, a timeline from two
 * addresses, and checks each verdict. Each address's window starts at its first counted request:
 * a's window from 0 refuses at 59 and reopens at 60, while b's window from 59 is counted apart.
 */
#include "server/RateLimiter.h"

#include <gtest/gtest.h>

namespace {

TEST(RateLimiter, CountsEachAddressInItsOwnWindow) {
    RateLimiter limiter(2, std::chrono::seconds(60));
    const struct {
        const char* Address;
        int Second;
        bool Allowed;
    } requests[] = {
        {"a", 0, true},
        {"a", 10, true},
        {"a", 59, false},
        {"b", 59, true},
        {"a", 60, true},
        {"b", 100, true},
        {"b", 118, false},
        // b's window ends between two sweeps of old windows.
        {"b", 119, true},
        {"a", 120, true},
        {"a", 121, true},
        {"a", 122, false},
    };
    // A fixed start makes every time in the timeline independent of the real clock.
    const std::chrono::sys_seconds start{std::chrono::seconds(1'800'000'000)};
    for (const auto& r : requests)
        EXPECT_EQ(limiter.allow(r.Address, start + std::chrono::seconds(r.Second)), r.Allowed)
            << r.Address << " at " << r.Second;
}

} // namespace
