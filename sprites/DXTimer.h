#pragma once

#include "TimerSource.h"
#include "platform/Platform.h"

#include <functional>

// The frame timer: ticks at most once per Interval, never queues ticks it could not deliver.
class TDXTimer : public TTimerSource {
  public:
    using TTimerEvent = std::function<void(TDXTimer& Sender, int LagCount)>;

    explicit TDXTimer(platform::Clock& clock) : FClock(clock) {}

    uint32_t Interval = 1000;
    bool ActiveOnly = true;
    TTimerEvent OnTimer;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    std::optional<uint32_t> NextDue(bool appActive) const override;
    void Poll(uint32_t now, bool appActive) override;

  private:
    platform::Clock& FClock;
    bool FEnabled = false;
    uint32_t FOldTime = 0;
};
