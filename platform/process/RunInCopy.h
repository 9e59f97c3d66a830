#pragma once

#include <functional>
#include <optional>

namespace platform {

// Runs work in a copy of this process that ends when it returns, and hands back its number. The
// copy starts from everything exactly as it is at the call and nothing it does reaches the
// caller: a cheap way to try a game forward and then choose. Nothing when the copy could not be
// made or did not finish. Only for programs without other threads running.
std::optional<double> runInCopy(const std::function<double()>& work);

} // namespace platform
