/*
 * Keeps one due time on the platform clock, reset from the current time on each change and moved
 * forward by Poll when reached.
 */
#include "Timer.h"

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Restart();
}

void TTimer::SetInterval(uint32_t Value) {
    if (Value == FInterval)
        return;
    FInterval = Value;
    Restart();
}

void TTimer::Restart() {
    FDue = FClock.milliseconds() + FInterval;
}

std::optional<uint32_t> TTimer::NextDue(bool) const {
    if (!FEnabled || FInterval == 0)
        return std::nullopt;
    return FDue;
}

void TTimer::Poll(uint32_t now, bool) {
    // appActive is ignored; a plain timer ticks while the program is inactive too.
    if (!FEnabled || FInterval == 0 || !Reached(now, FDue))
        return;
    FDue += FInterval;
    // If the program fell more than an interval behind, missed ticks collapse into one: interval
    // 100, due 1000, now 1350 gives due 1100, still reached, so due becomes 1450 after a single
    // OnTimer.
    if (Reached(now, FDue))
        FDue = now + FInterval;
    // The handler runs after rescheduling, so changing Enabled or Interval from it restarts from
    // the current clock.
    if (OnTimer)
        OnTimer(*this);
}
