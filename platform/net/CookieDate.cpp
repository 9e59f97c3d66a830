#include "CookieDate.h"

#include <curl/curl.h>

#include <algorithm>
#include <ctime>

namespace platform {

std::optional<CookieJar::Clock::time_point> readCookieDate(const std::string& date) {
    using Clock = CookieJar::Clock;
    const time_t seconds = curl_getdate(date.c_str(), nullptr);
    if (seconds == -1)
        return std::nullopt;
    // Servers write "for ever" as a far year, such as 9999, which lies past the last moment the
    // clock can count; such a date is that moment, not a count that overflows into the past.
    constexpr int64_t earliest = std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min())
                                     .time_since_epoch()
                                     .count();
    constexpr int64_t latest = std::chrono::floor<std::chrono::seconds>(Clock::time_point::max())
                                   .time_since_epoch()
                                   .count();
    return Clock::time_point(std::chrono::seconds(std::clamp<int64_t>(seconds, earliest, latest)));
}

} // namespace platform
