#include "CookieDate.h"

#include <curl/curl.h>

#include <ctime>

namespace platform {

std::optional<CookieJar::Clock::time_point> readCookieDate(const std::string& date) {
    const time_t seconds = curl_getdate(date.c_str(), nullptr);
    if (seconds == -1)
        return std::nullopt;
    return CookieJar::Clock::from_time_t(seconds);
}

} // namespace platform
