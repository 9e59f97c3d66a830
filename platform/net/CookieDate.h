#pragma once

#include "CookieJar.h"

#include <optional>
#include <string>

namespace platform {

// A date as a Set-Cookie header's Expires writes it, read by libcurl; nothing when it cannot be
// read.
std::optional<CookieJar::Clock::time_point> readCookieDate(const std::string& date);

} // namespace platform
