#pragma once

#include "platform/Http.h"

#include <chrono>
#include <cstddef>
#include <memory>

namespace platform {

// How long a request may take and how much it may bring. A server that does not answer holds
// the game up only this long; a reply larger than the cap is refused, never taken into memory.
struct HttpLimits {
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{3000};
    static constexpr std::chrono::milliseconds DefaultRequestTimeout{5000};
    static constexpr std::size_t DefaultMaxBodyBytes = 1024 * 1024;

    std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;
    std::chrono::milliseconds requestTimeout = DefaultRequestTimeout; // connecting included
    std::size_t maxBodyBytes = DefaultMaxBodyBytes;
};

// The machine's HTTP client (libcurl). Redirects are not followed: a 3xx reply is an error.
std::unique_ptr<HttpClient> createCurlHttpClient(const HttpLimits& limits = {});

} // namespace platform
