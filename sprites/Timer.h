#pragma once

#include "TimerSource.h"
#include "platform/Platform.h"

#include <functional>

// A plain periodic timer. Switching it on while it runs changes nothing; switching it off and
// on again, or changing its interval, starts the interval anew. Ticks that come due while the
// program is busy are merged into one.
class TTimer : public TTimerSource {
  public:
    using TNotifyEvent = std::function<void(TTimer& Sender)>;

    explicit TTimer(platform::Clock& clock) : FClock(clock) {}

    TNotifyEvent OnTimer;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    uint32_t Interval() const { return FInterval; }
    void SetInterval(uint32_t Value);

    std::optional<uint32_t> NextDue(bool appActive) const override;
    void Poll(uint32_t now, bool appActive) override;

  private:
    void Restart();

    platform::Clock& FClock;
    bool FEnabled = false;
    uint32_t FInterval = 1000;
    uint32_t FDue = 0;
};
