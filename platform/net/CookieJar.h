#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The cookies servers set, kept in memory for as long as the client lives and sent back to the
// hosts and paths they were set for. Plain HTTP only: cookies meant for secure connections are
// never kept.
class CookieJar {
  public:
    using Clock = std::chrono::system_clock;
    // A server that sets more than this many cookies loses its oldest ones.
    static constexpr std::size_t MaxCookies = 50;

    // Reads a date as a Set-Cookie header writes it; nothing when it cannot be read.
    using DateReader = std::optional<Clock::time_point> (*)(const std::string& date);
    explicit CookieJar(DateReader readDate) : FReadDate(readDate) {}

    // The value of one Set-Cookie header of a reply to a request for host and requestTarget.
    void take(std::string_view setCookie, std::string_view host, std::string_view requestTarget,
              Clock::time_point now);
    // The Cookie header's value for a request; empty when no cookie applies.
    std::string cookieHeader(std::string_view host, std::string_view requestTarget,
                             Clock::time_point now);

  private:
    struct Cookie {
        std::string name;
        std::string value;
        std::string domain;
        bool hostOnly = true;
        std::string path;
        std::optional<Clock::time_point> expires; // none: until the program ends
        uint64_t created = 0;
    };

    void dropExpired(Clock::time_point now);

    DateReader FReadDate;
    std::vector<Cookie> FCookies;
    uint64_t FCreated = 0;
};

// The value of a reply's header line, without its line end, when the line sets a cookie
// ("Set-Cookie" or "Set-Cookie2").
std::optional<std::string_view> setCookieValue(std::string_view headerLine);

} // namespace platform
