#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// Counts requests per client address in windows of time that start with an address's first
// request; a full window turns the address away until it is over. Safe to use from several
// request threads.
class RateLimiter {
  public:
    RateLimiter(std::size_t Limit, std::chrono::seconds WindowLength);

    // Counts a request from Address at Now; false, counting nothing, when the window is full.
    bool allow(std::string_view Address, std::chrono::sys_seconds Now);

  private:
    struct Window {
        std::chrono::sys_seconds Start;
        std::size_t Requests = 0;
    };

    const std::size_t MaxPerWindow;
    const std::chrono::seconds Length;
    std::mutex Lock;
    std::map<std::string, Window, std::less<>> Windows;
    // Windows that are over are dropped once a window, so that the map holds only recent callers.
    std::chrono::sys_seconds LastSweep{};
};
