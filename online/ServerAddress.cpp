/*
 * Parses a server URL into a host and a port. It checks the scheme without regard to case, drops
 * one trailing slash and splits at the first colon. The host is passed to platform::IsPlainHost,
 * and the port is read from the rest, or is the platform's default HTTP port when there is no
 * colon.
 */
#include "online/ServerAddress.h"

#include "platform/Http.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

constexpr std::string_view Scheme = "http://";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool StartsWithScheme(std::string_view Url) {
    return Url.size() >= Scheme.size() &&
           std::equal(Scheme.begin(), Scheme.end(), Url.begin(), [](char s, char u) {
               return s == std::tolower(static_cast<unsigned char>(u));
           });
}

std::optional<uint16_t> ReadPort(std::string_view Digits) {
    if (Digits.empty() || !std::all_of(Digits.begin(), Digits.end(), IsDigit))
        return std::nullopt;
    unsigned value = 0;
    // Overflow is checked after each digit, so a long digit string stops early. Leading zeros
    // pass, so "08642" gives 8642.
    for (const char digit : Digits) {
        value = value * 10 + static_cast<unsigned>(digit - '0');
        if (value > std::numeric_limits<uint16_t>::max())
            return std::nullopt;
    }
    // Port 0 is rejected, so accepted ports run from 1 to 65535.
    if (value == 0)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

} // namespace

std::optional<TServerAddress> ParseServerAddress(std::string_view Url) {
    if (!StartsWithScheme(Url))
        return std::nullopt;
    Url.remove_prefix(Scheme.size());
    if (Url.ends_with('/'))
        Url.remove_suffix(1);
    const auto colon = Url.find(':');
    const std::string_view host = Url.substr(0, colon);
    if (!platform::IsPlainHost(host))
        return std::nullopt;
    TServerAddress address{std::string(host), platform::DefaultHttpPort};
    if (colon != std::string_view::npos) {
        // An empty port, as in "host:", is rejected rather than taken as the default.
        const auto port = ReadPort(Url.substr(colon + 1));
        if (!port)
            return std::nullopt;
        address.Port = *port;
    }
    return address;
}
