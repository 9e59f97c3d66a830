#include "online/ScorePayload.h"
#include "online/ServerAddress.h"
#include "platform/Http.h"
#include "platform/net/CookieDate.h"
#include "platform/net/CookieJar.h"
#include "platform/net/RequestHead.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using platform::CookieJar;

const CookieJar::Clock::time_point Now = CookieJar::Clock::from_time_t(1'900'000'000);
// Has no dot, so only a cookie set by this very host, or one under it, may go there.
constexpr std::string_view Stranger = "stranger";

// A Cookie header must not end the line early or hide a second header in ours.
bool PlainHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

std::string_view NextLine(std::string_view& text) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? end : end + 1);
    text.remove_prefix(line.size());
    return line;
}

void CheckAddress(std::string_view text) {
    const auto address = ParseServerAddress(text);
    if (!address)
        return;
    if (!platform::IsPlainHost(address->Host) || address->Port == 0 ||
        ParseServerAddress("http://" + address->Host + ":" + std::to_string(address->Port)) !=
            address)
        __builtin_trap();
}

} // namespace

// A reply as the client meets it. The first line names the host and target asked (a sound request
// of the client's; otherwise ours), the header lines up to an empty one go through the client's
// header handling and cookie jar, the rest is the body the game reads its token from; the body's
// first line also goes for a server address.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view reply(reinterpret_cast<const char*>(data), size);
    std::string_view request = NextLine(reply);
    while (!request.empty() && (request.back() == '\n' || request.back() == '\r'))
        request.remove_suffix(1);
    const auto space = request.find(' ');
    std::string host(request.substr(0, space));
    std::string target(space == std::string_view::npos ? std::string_view()
                                                       : request.substr(space + 1));
    if (!platform::IsPlainHost(host) || !platform::request_head::SafeTarget(target)) {
        host = "scores.example";
        target = "/cgi/version.pl?version&prg=Brontovar";
    }

    CookieJar jar(platform::readCookieDate);
    for (std::string_view line = NextLine(reply); !line.empty() && line != "\r\n" && line != "\n";
         line = NextLine(reply))
        if (const auto setCookie = platform::setCookieValue(line))
            jar.take(*setCookie, host, target, Now);

    for (const auto later : {std::chrono::hours(0), std::chrono::hours(24 * 365 * 100)}) {
        const std::string cookies = jar.cookieHeader(host, target, Now + later);
        if (!PlainHeaderValue(cookies))
            __builtin_trap();
        if (!(host.ends_with(Stranger)) && !jar.cookieHeader(Stranger, target, Now).empty())
            __builtin_trap();
    }

    const std::string token = ScorePayload::TokenFromReply(reply);
    if (token.find('|') != std::string::npos || reply.find(token) == std::string_view::npos)
        __builtin_trap();
    CheckAddress(reply.substr(0, reply.find('\n')));
    return 0;
}
