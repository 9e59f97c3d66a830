#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What our requests say about themselves. The score server knows the game's client by exactly
// these lines in this order, so they never vary.
namespace platform::request_head {

inline constexpr std::string_view ContentType = "text/html";
inline constexpr std::string_view Accept = "text/html, */*";
inline constexpr std::string_view UserAgent = "Mozilla/3.0 (compatible; Brontovar)";

// A request target: an absolute path with its query, of printable characters without spaces.
bool SafeTarget(std::string_view pathAndQuery);

// The Host header's value: the port is named unless it is the one HTTP implies.
std::string HostValue(const std::string& host, uint16_t port);

// The header lines of a request, each "Name: value", in the order they are sent; the Cookie line
// comes last and only when cookies are given.
std::vector<std::string> HeaderLines(const std::string& host, uint16_t port,
                                     const std::string& cookies);

} // namespace platform::request_head
