#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Where a web server listens when its address names no port.
inline constexpr uint16_t DefaultHttpPort = 80;

// A host name or IPv4 address that can stand in a URL and a header as it is: letters, digits,
// dots and hyphens. Anything else (spaces, line breaks, ports, user names) could reshape a request.
inline bool IsPlainHost(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-';
    });
}

// A request that brought no usable reply; what() says why (no connection, a time-out, a status
// outside 2xx, a broken or oversized reply).
class HttpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Plain HTTP/1.1 GET to one server at a time. One client lives as long as the program: it keeps
// the connection open between requests where the server allows it, and keeps the cookies servers
// set, sending them back with later requests.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // The body of the reply to "GET pathAndQuery" on http://host:port. Throws HttpError.
    virtual std::string get(const std::string& host, uint16_t port,
                            const std::string& pathAndQuery) = 0;
};

} // namespace platform
