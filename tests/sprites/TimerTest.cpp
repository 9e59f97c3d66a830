/*
 * Tests TDXTimer and TTimer on the headless clock, which moves only when advanced. Each test calls
 * Poll by hand with the time and whether the program is active. The tests check that a poll fires
 * at most one tick, that late ticks reschedule from the poll time, that inactive periods stay
 * silent, that enabling twice does not restart a timer, and that ticks survive the clock wrapping.
 */
#include "sprites/Timer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sprites/DXTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DXTimer, TicksOncePerIntervalAndReportsTheLag) {
    platform::HeadlessPlatform clock;
    TDXTimer timer(clock);
    timer.Interval = 20;
    std::vector<int> lags;
    timer.OnTimer = [&](TDXTimer&, int lag) { lags.push_back(lag); };
    timer.SetEnabled(true);
    // NextDue gives the absolute due time, which is the start at 0 plus the interval of 20.
    EXPECT_EQ(timer.NextDue(true), 20u);

    const struct {
        uint32_t at;
        std::vector<int> lagsSoFar;
    } steps[] = {
        {19, {}},         {20, {1}},
        {39, {1}},        {45, {1, 1}},     // late: the next tick counts from 45, not 40
        {64, {1, 1}},     {110, {1, 1, 3}}, // 65 ms late: one tick reporting the lag, none queued
        {111, {1, 1, 3}},
    };
    for (const auto& step : steps) {
        // The clock is advanced by the difference, so it reads exactly step.at when polled.
        clock.advance(step.at - clock.milliseconds());
        timer.Poll(clock.milliseconds(), true);
        EXPECT_EQ(lags, step.lagsSoFar) << "at " << step.at;
    }
}

TEST(DXTimer, StaysSilentWhileTheProgramIsInactive) {
    platform::HeadlessPlatform clock;
    TDXTimer timer(clock);
    timer.Interval = 20;
    int ticks = 0;
    timer.OnTimer = [&](TDXTimer&, int) { ++ticks; };
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.NextDue(false));
    clock.advance(1000);
    timer.Poll(clock.milliseconds(), false);
    EXPECT_EQ(ticks, 0);
    // After 1000 ms inactive, returning fires a single tick; a second poll at the same time fires
    // none.
    timer.Poll(clock.milliseconds(), true); // back: one tick, nothing queued
    timer.Poll(clock.milliseconds(), true);
    EXPECT_EQ(ticks, 1);
    timer.ActiveOnly = false;
    clock.advance(20);
    timer.Poll(clock.milliseconds(), false);
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, EnablingARunningTimerKeepsItsInterval) {
    platform::HeadlessPlatform clock;
    TTimer timer(clock);
    timer.SetInterval(2000);
    int ticks = 0;
    timer.OnTimer = [&](TTimer&) { ++ticks; };
    auto runTo = [&](uint32_t t) {
        clock.advance(t - clock.milliseconds());
        timer.Poll(t, true);
    };
    EXPECT_FALSE(timer.NextDue(true));
    timer.SetEnabled(true);
    runTo(1500);
    // Calling SetEnabled(true) on a running timer keeps its start at 0. Disabling and then
    // enabling at 3000 restarts the count from 3000.
    timer.SetEnabled(true); // no restart
    runTo(2000);
    EXPECT_EQ(ticks, 1);
    runTo(3000);
    timer.SetEnabled(false);
    timer.SetEnabled(true); // restarts: due at 5000, not 4000
    runTo(4500);
    EXPECT_EQ(ticks, 1);
    runTo(5000);
    EXPECT_EQ(ticks, 2);
    runTo(13000); // a long stall merges the missed ticks into one
    EXPECT_EQ(ticks, 3);
    // The merged tick at 13000 sets the next due time to 13000 + 2000.
    EXPECT_EQ(timer.NextDue(true), 15000u);
    timer.SetInterval(100);
    // The new interval counts from the last tick at 13000.
    EXPECT_EQ(timer.NextDue(true), 13100u);
}

TEST(Timer, SurvivesTheClockWrapping) {
    platform::HeadlessPlatform clock;
    clock.advance(0xFFFFFFFFu - 500);
    TTimer timer(clock);
    int ticks = 0;
    timer.OnTimer = [&](TTimer&) { ++ticks; };
    timer.SetEnabled(true);
    // With the default interval, no tick fires after 999 ms; the tick comes after 1000 ms, even
    // though the clock has wrapped past zero by then.
    clock.advance(999);
    timer.Poll(clock.milliseconds(), true);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    timer.Poll(clock.milliseconds(), true);
    EXPECT_EQ(ticks, 1);
}

} // namespace
