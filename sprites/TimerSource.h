#pragma once

#include <cstdint>
#include <optional>

// Something the message loop must wake up for. Times are the platform clock's milliseconds.
class TTimerSource {
  public:
    virtual ~TTimerSource() = default;
    // When the next tick is due, or nothing while the source cannot tick.
    virtual std::optional<uint32_t> NextDue(bool appActive) const = 0;
    // Called by the loop with the clock's time; ticks if due.
    virtual void Poll(uint32_t now, bool appActive) = 0;
};

// Clock times wrap; a time is reached when the signed distance to it is not negative.
inline bool Reached(uint32_t now, uint32_t due) {
    return static_cast<int32_t>(now - due) >= 0;
}
