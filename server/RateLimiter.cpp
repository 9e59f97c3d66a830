/*
 * Keeps a request count per address in one map, all under one lock. Each call to allow counts a
 * request and, at most once per window length, drops every window that is already over.
 */
#include "RateLimiter.h"

RateLimiter::RateLimiter(std::size_t Limit, std::chrono::seconds WindowLength)
    : MaxPerWindow(Limit), Length(WindowLength) {}

bool RateLimiter::allow(std::string_view Address, std::chrono::sys_seconds Now) {
    const std::lock_guard hold(Lock);
    const auto over = [&](const Window& w) { return Now - w.Start >= Length; };
    if (Now - LastSweep >= Length) {
        std::erase_if(Windows, [&](const auto& entry) { return over(entry.second); });
        LastSweep = Now;
    }
    const auto at = Windows.try_emplace(std::string(Address), Window{Now}).first;
    // A new address starts its window at Now. An old window that is over also starts again: with a
    // length of 60, a window started at 100 is over at 160.
    Window& window = at->second;
    if (over(window))
        window = Window{Now};
    if (window.Requests >= MaxPerWindow)
        return false;
    ++window.Requests;
    return true;
}
