/*
 * Builds the fixed head of the game's requests: SafeTarget vets the path and query, HostValue
 * forms the Host value, and HeaderLines puts the lines in their set order with the cookies last.
 */
#include "RequestHead.h"

#include "platform/Http.h"

#include <algorithm>

namespace platform::request_head {

bool SafeTarget(std::string_view pathAndQuery) {
    // Only bytes from '!' to '~' pass. Spaces, control bytes and any byte above 0x7e fail, so
    // "/scores?a=1" passes and "/a b" does not.
    return !pathAndQuery.empty() && pathAndQuery.front() == '/' &&
           std::all_of(pathAndQuery.begin(), pathAndQuery.end(),
                       [](char c) { return c > ' ' && c < '\x7f'; });
}

std::string HostValue(const std::string& host, uint16_t port) {
    return port == DefaultHttpPort ? host : host + ":" + std::to_string(port);
}

std::vector<std::string> HeaderLines(const std::string& host, uint16_t port,
                                     const std::string& cookies) {
    std::vector<std::string> lines = {
        "Content-Type: " + std::string(ContentType), "Host: " + HostValue(host, port),
        "Accept: " + std::string(Accept), "User-Agent: " + std::string(UserAgent)};
    if (!cookies.empty())
        lines.push_back("Cookie: " + cookies);
    return lines;
}

} // namespace platform::request_head
