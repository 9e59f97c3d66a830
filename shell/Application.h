#pragma once

#include "platform/Platform.h"
#include "sprites/TimerSource.h"

#include <functional>
#include <vector>

// The message loop: sleeps until the next event or timer tick, then runs it on this thread.
// An error escaping a handler is shown in a message box and the loop goes on.
class TApplication {
  public:
    using TEventHandler = std::function<void(const platform::Event&)>;

    // With nothing due the loop still looks up now and then; events wake it earlier.
    static constexpr uint32_t IdleWaitMs = 500;

    TApplication(platform::Platform& platform, std::string title);

    TEventHandler OnEvent;

    void AddTimer(TTimerSource* Timer) { FTimers.push_back(Timer); }
    bool Active() const { return FActive; }
    bool Terminated() const { return FTerminated; }
    void Terminate() { FTerminated = true; }

    // Waits for one event or the next due timer, at most maxWaitMs, and handles what is due.
    void HandleMessage(uint32_t maxWaitMs = IdleWaitMs);
    void Run();
    // Runs an action the way the loop runs handlers: an error is reported, not fatal.
    void Guarded(const std::function<void()>& action);

  private:
    void Dispatch(const platform::Event& event);

    platform::Platform& FPlatform;
    std::string FTitle;
    std::vector<TTimerSource*> FTimers;
    bool FActive = true;
    bool FTerminated = false;
};
