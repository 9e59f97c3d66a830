#include "DXTimer.h"

#include <algorithm>

void TDXTimer::SetEnabled(bool Value) {
    FEnabled = Value;
    if (Value)
        FOldTime = FClock.milliseconds();
}

std::optional<uint32_t> TDXTimer::NextDue(bool appActive) const {
    if (!FEnabled || (ActiveOnly && !appActive))
        return std::nullopt;
    return FOldTime + Interval;
}

// The time of the tick is the time it was noticed, so late ticks push the next one back
// rather than bunching up.
void TDXTimer::Poll(uint32_t now, bool appActive) {
    if (!FEnabled || (ActiveOnly && !appActive))
        return;
    const uint32_t elapsed = now - FOldTime;
    if (elapsed < Interval)
        return;
    FOldTime = now;
    const int lagCount = Interval ? std::max<int>(1, static_cast<int>(elapsed / Interval)) : 1;
    if (OnTimer)
        OnTimer(*this, lagCount);
}
