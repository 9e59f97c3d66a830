#pragma once

#include <chrono>
#include <functional>

// The server's idea of now, in whole seconds; tests give their own to let tokens expire at once.
using Clock = std::function<std::chrono::sys_seconds()>;

inline std::chrono::sys_seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}
