#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where a plain-HTTP server is, read from an address such as "http://scores.example:8642".
struct TServerAddress {
    std::string Host;
    uint16_t Port = 0;

    bool operator==(const TServerAddress&) const = default;
};

// "http://" (any case), a host name or IPv4 address, an optional ":port" and an optional
// trailing "/"; nothing for anything else, so a mistyped address is never half understood.
std::optional<TServerAddress> ParseServerAddress(std::string_view Url);
