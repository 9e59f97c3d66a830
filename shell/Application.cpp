/*
 * Runs TApplication's message loop. Each pass waits for at most one platform event, but no longer
 * than the nearest due timer. It dispatches that event, then polls every registered timer with the
 * current focus state. Every handler and poll runs through Guarded, so a thrown std::exception
 * becomes a message box.
 */
#include "Application.h"

#include <algorithm>
#include <exception>
#include <optional>

TApplication::TApplication(platform::Platform& platform, std::string title)
    : FPlatform(platform), FTitle(std::move(title)) {}

void TApplication::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        FPlatform.messageBox(FTitle, e.what());
    }
}

void TApplication::Dispatch(const platform::Event& event) {
    using platform::EventType;
    // The focus flag is updated before OnEvent runs, so a handler already sees the new Active()
    // value.
    if (event.type == EventType::FocusLost)
        FActive = false;
    else if (event.type == EventType::FocusGained)
        FActive = true;
    if (OnEvent)
        Guarded([&] { OnEvent(event); });
}

void TApplication::HandleMessage(uint32_t maxWaitMs) {
    uint32_t now = FPlatform.milliseconds();
    uint32_t timeout = maxWaitMs;
    // A timer already due makes the wait 0. Otherwise the wait is the smallest distance to any due
    // time; for example, now 1000 and due 1030 gives 30 when maxWaitMs is 500.
    for (const TTimerSource* timer : FTimers)
        if (const std::optional<uint32_t> due = timer->NextDue(FActive))
            timeout = Reached(now, *due) ? 0 : std::min(timeout, *due - now);

    platform::Event event;
    if (FPlatform.wait(event, timeout))
        Dispatch(event);

    now = FPlatform.milliseconds();
    for (TTimerSource* timer : FTimers) {
        // An event handler or an earlier timer may have called Terminate, and the remaining timers
        // are then skipped.
        if (FTerminated)
            return;
        Guarded([&] { timer->Poll(now, FActive); });
    }
}

void TApplication::Run() {
    while (!FTerminated)
        HandleMessage();
}
