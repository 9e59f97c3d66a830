/*
 * Keeps the cookies from Set-Cookie values and builds the Cookie header for later requests. take
 * rejects a value that holds control bytes, lacks a name, is marked Secure or names a domain the
 * request host is not part of. It lets Max-Age outrank Expires, replaces any cookie with the same
 * name, domain and path while keeping its creation number, and evicts the oldest once more than
 * MaxCookies are kept. cookieHeader first drops expired cookies, then picks those matching host
 * and path, longer paths first and then older ones.
 */
#include "CookieJar.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Later than this a cookie is as good as kept for ever; it also keeps the sum with now in range.
constexpr std::chrono::seconds LongestLife = std::chrono::hours(24 * 400);

// Only spaces and tabs count as blank.
std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        // The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative
        // values.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return out;
}

bool SameWord(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab is allowed, since it is blank to Trimmed; every other byte below 0x20, and DEL, is a
    // control byte.
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsNumericAddress(std::string_view host) {
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// The host is the domain, or a name inside it; an address is only ever itself.
bool DomainMatches(std::string_view host, std::string_view domain) {
    if (host == domain)
        return true;
    return host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.' && !IsNumericAddress(host);
}

std::string_view PathOf(std::string_view requestTarget) {
    // The query is cut off: "/a/b?x=1" gives "/a/b".
    return requestTarget.substr(0, requestTarget.find('?'));
}

// A cookie set without a path belongs to the folder of the page that set it.
std::string DefaultPath(std::string_view requestTarget) {
    const std::string_view path = PathOf(requestTarget);
    const auto lastSlash = path.rfind('/');
    // "/a/b/c?x" gives "/a/b". "/index", an empty path and one not starting with a slash all give
    // "/".
    if (path.empty() || path.front() != '/' || lastSlash == 0)
        return "/";
    return std::string(path.substr(0, lastSlash));
}

bool PathMatches(std::string_view requestPath, std::string_view cookiePath) {
    if (!requestPath.starts_with(cookiePath))
        return false;
    // Cookie path "/a" matches "/a" and "/a/b" but not "/ab". Cookie path "/a/" matches "/a/b".
    return requestPath.size() == cookiePath.size() || cookiePath.ends_with('/') ||
           requestPath[cookiePath.size()] == '/';
}

// Max-Age: whole seconds, perhaps negative; anything else is not a Max-Age at all.
std::optional<std::chrono::seconds> ReadMaxAge(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Any negative age, however large, becomes zero, which makes the cookie expire at once.
    if (negative)
        return std::chrono::seconds(0);
    std::chrono::seconds age(0);
    for (const char digit : text) {
        age = age * 10 + std::chrono::seconds(digit - '0');
        // The check after each digit caps the age before it could overflow: a 20-digit age returns
        // LongestLife.
        if (age > LongestLife)
            return LongestLife;
    }
    return age;
}

// Word in lower case.
bool StartsWithWord(std::string_view line, std::string_view word) {
    // Only the line's bytes are lowered, so word must be given in lower case already.
    if (line.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != word[i])
            return false;
    return true;
}

} // namespace

std::optional<std::string_view> setCookieValue(std::string_view headerLine) {
    // The later "Set-Cookie2" carries its cookie the same way; its own attributes are ignored.
    for (const std::string_view name : {"set-cookie:", "set-cookie2:"}) {
        if (!StartsWithWord(headerLine, name))
            continue;
        headerLine.remove_prefix(name.size());
        while (!headerLine.empty() && (headerLine.back() == '\r' || headerLine.back() == '\n'))
            headerLine.remove_suffix(1);
        return headerLine;
    }
    return std::nullopt;
}

void CookieJar::take(std::string_view setCookie, std::string_view host,
                     std::string_view requestTarget, Clock::time_point now) {
    // Sent back, a control byte would end our Cookie line early or start another header; browsers
    // drop such a cookie whole, and so do we.
    if (std::any_of(setCookie.begin(), setCookie.end(), IsControl))
        return;
    const auto firstSemicolon = setCookie.find(';');
    const std::string_view pair = setCookie.substr(0, firstSemicolon);
    // Only the first '=' splits the pair: "a=b=c" gives name "a" and value "b=c".
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos)
        return;
    Cookie cookie;
    cookie.name = Trimmed(pair.substr(0, equals));
    cookie.value = Trimmed(pair.substr(equals + 1));
    // A pair with no '=', or with a blank name such as "=x", sets nothing.
    if (cookie.name.empty())
        return;

    std::string domain;
    std::optional<Clock::time_point> expires;
    std::optional<std::chrono::seconds> maxAge;
    bool secure = false;
    std::string_view rest = firstSemicolon == std::string_view::npos
                                ? std::string_view()
                                : setCookie.substr(firstSemicolon + 1);
    // When an attribute appears twice the later one wins, though an unreadable Expires or Max-Age
    // leaves any earlier readable one in place.
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view attribute = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const auto attributeEquals = attribute.find('=');
        const std::string_view key = Trimmed(attribute.substr(0, attributeEquals));
        const std::string_view value = attributeEquals == std::string_view::npos
                                           ? std::string_view()
                                           : Trimmed(attribute.substr(attributeEquals + 1));
        if (SameWord(key, "expires")) {
            if (const auto date = FReadDate(std::string(value)))
                expires = date;
        } else if (SameWord(key, "max-age")) {
            if (const auto age = ReadMaxAge(value))
                maxAge = age;
        } else if (SameWord(key, "domain")) {
            // ".host.test" becomes "host.test". An empty Domain value leaves the cookie host-only.
            domain = Lower(value.starts_with('.') ? value.substr(1) : value);
        } else if (SameWord(key, "path")) {
            // A path not starting with '/' is cleared, so the default path is used instead.
            cookie.path = value.starts_with('/') ? std::string(value) : std::string();
        } else if (SameWord(key, "secure")) {
            secure = true;
        }
    }
    if (secure)
        return;

    const std::string requestHost = Lower(host);
    // A host-only cookie goes back only to exactly the host that set it.
    cookie.hostOnly = domain.empty();
    if (!cookie.hostOnly && !DomainMatches(requestHost, domain))
        return; // a server may not set cookies for somebody else
    cookie.domain = cookie.hostOnly ? requestHost : domain;
    if (cookie.path.empty())
        cookie.path = DefaultPath(requestTarget);
    // Max-Age outranks Expires whatever their order. Zero or less becomes the earliest time point,
    // which is always before now, so the cookie is removed below. LongestLife keeps now plus the
    // age in range.
    if (maxAge)
        cookie.expires =
            *maxAge > std::chrono::seconds(0) ? now + *maxAge : Clock::time_point::min();
    else
        cookie.expires = expires;

    // A replacement keeps its predecessor's creation number, so it keeps its place both in the
    // header order and for eviction.
    cookie.created = FCreated++;
    const auto same = std::find_if(FCookies.begin(), FCookies.end(), [&](const Cookie& kept) {
        return kept.name == cookie.name && kept.domain == cookie.domain && kept.path == cookie.path;
    });
    // Removing the old cookie before the expiry check is what lets an already expired cookie
    // delete its namesake.
    if (same != FCookies.end()) {
        cookie.created = same->created;
        FCookies.erase(same);
    }
    if (cookie.expires && *cookie.expires <= now)
        return; // how a server takes a cookie back
    FCookies.push_back(std::move(cookie));
    // At most one cookie can be over the limit per call, so removing the one with the smallest
    // creation number is enough.
    if (FCookies.size() > MaxCookies)
        FCookies.erase(std::min_element(
            FCookies.begin(), FCookies.end(),
            [](const Cookie& a, const Cookie& b) { return a.created < b.created; }));
}

void CookieJar::dropExpired(Clock::time_point now) {
    // A cookie without an expiry is never dropped here.
    std::erase_if(FCookies,
                  [now](const Cookie& cookie) { return cookie.expires && *cookie.expires <= now; });
}

std::string CookieJar::cookieHeader(std::string_view host, std::string_view requestTarget,
                                    Clock::time_point now) {
    // Cookies that expired since they were taken are dropped before choosing, so none is sent
    // late.
    dropExpired(now);
    const std::string requestHost = Lower(host);
    const std::string_view path = PathOf(requestTarget);
    std::vector<const Cookie*> sent;
    for (const Cookie& cookie : FCookies)
        if ((cookie.hostOnly ? requestHost == cookie.domain
                             : DomainMatches(requestHost, cookie.domain)) &&
            PathMatches(path, cookie.path))
            sent.push_back(&cookie);
    // The more particular path first, then the older cookie.
    std::sort(sent.begin(), sent.end(), [](const Cookie* a, const Cookie* b) {
        // A cookie with path "/a/b" comes before one with "/a", and cookies with paths of equal
        // length keep their creation order.
        if (a->path.size() != b->path.size())
            return a->path.size() > b->path.size();
        return a->created < b->created;
    });
    std::string header;
    for (const Cookie* cookie : sent) {
        if (!header.empty())
            header += "; ";
        // Two cookies give "a=1; b=2", and no cookies give an empty string.
        header += cookie->name + "=" + cookie->value;
    }
    return header;
}

} // namespace platform
