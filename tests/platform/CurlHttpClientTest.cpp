/*
 * Tests the curl-based HTTP client against a scripted loopback server. It covers the exact request
 * bytes, cookies kept between requests, connection reuse, the body forms the client reads, the
 * replies and failures it turns into HttpError, and requests it refuses to send. Each
 * LoopbackServer plays its steps in order, one per request, and records the request heads and
 * connections it saw. A test can then check both what the client returned and what reached the
 * wire. The last test covers the Host header value on its own.
 */
#include "platform/net/CurlHttpClient.h"
#include "platform/net/RequestHead.h"
#include "platform/testing/LoopbackServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::HttpError;
using platform::HttpLimits;
using platform::testing::LoopbackServer;
using platform::testing::RefusingPort;
using platform::testing::ServerStep;
using Then = ServerStep::Then;

const std::string Loopback = "127.0.0.1";
const std::string VersionTarget = "/cgi/version.pl?version&prg=Brontovar";

// Short enough that a silent server costs a test little, long enough for a loaded machine.
HttpLimits TestLimits() {
    return {.connectTimeout = 2000ms, .requestTimeout = 2000ms, .maxBodyBytes = 64 * 1024};
}

// The whole request head the client must send, header for header in this order, ending with the
// blank line. The Cookie line appears only when there are cookies to send.
std::string Head(uint16_t port, const std::string& target, const std::string& cookie = "") {
    std::string head = "GET " + target +
                       " HTTP/1.1\r\n"
                       "Content-Type: text/html\r\n"
                       "Host: 127.0.0.1:" +
                       std::to_string(port) +
                       "\r\n"
                       "Accept: text/html, */*\r\n"
                       "User-Agent: Mozilla/3.0 (compatible; Brontovar)\r\n";
    if (!cookie.empty())
        head += "Cookie: " + cookie + "\r\n";
    return head + "\r\n";
}

// A 200 reply whose Content-Length is counted from the body, so the client can tell where it ends
// and keep the connection.
std::string Ok(const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// The bytes on the wire, the cookies the first reply sets and the connection both requests share.
TEST(CurlHttpClient, SendsExactlyOurHeadAndTheCookiesBackOnTheKeptConnection) {
    // Three replies for three requests. The first reply sets sid for /, and near and two, which
    // have no path and so belong to /cgi, the folder of the target; header names are matched in
    // any case and Set-cookie2 is taken too. The second request therefore sends the /cgi cookies
    // before sid, longer path first. The second reply then takes sid back with a past date.
    LoopbackServer server({
        {Ok("Set-Cookie: sid=abc; Path=/\r\nSet-cookie: near=1\r\nSet-cookie2: two=2; "
            "Version=1\r\n",
            "OK|a|b|c|tok|rest")},
        {Ok("Set-Cookie: sid=gone; Path=/; Expires=Thu, 01 Jan 1970 00:00:00 GMT\r\n", "taken")},
        {Ok("", "third")},
    });
    const auto client = platform::createCurlHttpClient(TestLimits());
    const std::string submission = "/cgi/version.pl?hs&prg=Brontovar&inf=GC2VD";

    EXPECT_EQ(client->get(Loopback, server.port(), VersionTarget), "OK|a|b|c|tok|rest");
    EXPECT_EQ(client->get(Loopback, server.port(), submission), "taken");
    EXPECT_EQ(client->get(Loopback, server.port(), "/other"), "third");

    // The cookie set without a path belongs to /cgi, so it goes first there and not elsewhere;
    // the one the second reply took back is not sent again.
    EXPECT_EQ(server.requests(),
              (std::vector<std::string>{Head(server.port(), VersionTarget),
                                        Head(server.port(), submission, "near=1; two=2; sid=abc"),
                                        Head(server.port(), "/other")}));
    // All three requests share one connection, so the client kept it open between calls.
    EXPECT_EQ(server.connections(), 1);
}

// How the body may come, and the replies that are not a body at all.
TEST(CurlHttpClient, ReadsEveryFormOfBodyAndRefusesWhatIsNoSuccess) {
    // Its announced length is far above the 64 KiB cap of TestLimits; the server stalls after this
    // head, so no body ever comes.
    const std::string huge = "HTTP/1.1 200 OK\r\nContent-Length: 2097152\r\n\r\nOK";
    struct Case {
        const char* what;
        ServerStep step;
        std::optional<std::string> body; // none: the request fails
    };
    const Case cases[] = {
        {"by its length", {Ok("", "OK|1|2|3|4|")}, "OK|1|2|3|4|"},
        {"chunked",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: "
          "chunked\r\n\r\n3\r\nOK|\r\n5\r\nchunk\r\n0\r\n\r\n"},
         "OK|chunk"},
        {"until the server hangs up",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nOK|closed", Then::Close},
         "OK|closed"},
        {"after an interim 100",
         {"HTTP/1.1 100 Continue\r\n\r\n" + Ok("", "OK|later")},
         "OK|later"},
        {"empty", {"HTTP/1.1 204 No Content\r\n\r\n"}, ""},
        {"a redirect",
         {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n"},
         std::nullopt},
        {"a server error", {"HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nOK"}, std::nullopt},
        {"not HTTP", {"OK|this is no reply\r\n\r\n", Then::Close}, std::nullopt},
        {"cut short",
         {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nOK|", Then::Close},
         std::nullopt},
        {"announced larger than the cap", {huge, Then::Stall}, std::nullopt},
        {"never ending, past the cap",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nOK", Then::Flood},
         std::nullopt},
        {"never answered", {"", Then::Stall}, std::nullopt},
    };
    // Each case gets its own server and client, and exactly one request must reach the server: a
    // redirect is not followed and a failure is not retried.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server({c.step});
        HttpLimits limits = TestLimits();
        limits.requestTimeout = 300ms; // only the silent server ever waits for it
        const auto client = platform::createCurlHttpClient(limits);
        if (c.body)
            EXPECT_EQ(client->get(Loopback, server.port(), VersionTarget), *c.body);
        else
            EXPECT_THROW(client->get(Loopback, server.port(), VersionTarget), HttpError);
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

// A failed request leaves the client as good as new for the next one.
TEST(CurlHttpClient, GoesOnAfterAFailure) {
    LoopbackServer server({
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n"},
        {"", Then::Stall},
    });
    HttpLimits limits = TestLimits();
    limits.requestTimeout = 300ms;
    const auto client = platform::createCurlHttpClient(limits);
    // The first call fails on the 500 and the second on the time-out. A third call, to a fresh
    // server, must still succeed.
    EXPECT_THROW(client->get(Loopback, server.port(), VersionTarget), HttpError);
    EXPECT_THROW(client->get(Loopback, server.port(), VersionTarget), HttpError);
    LoopbackServer next({{Ok("", "OK")}});
    EXPECT_EQ(client->get(Loopback, next.port(), VersionTarget), "OK");
}

// Nothing leaves for a closed port or for a host or target that would reshape the request.
TEST(CurlHttpClient, FailsWithoutAServerOrASoundRequest) {
    // A port that refuses connections, used by the first case.
    const RefusingPort refusing;
    LoopbackServer server({{Ok("", "OK")}});
    const auto client = platform::createCurlHttpClient(TestLimits());
    struct Case {
        std::string host;
        uint16_t port;
        std::string target;
    };
    // The cases are a refused port; CR LF in the host or target, which would add a header line; an
    // empty host; a blank in the target; and a target without its leading slash.
    const Case cases[] = {
        {Loopback, refusing.port(), VersionTarget},
        {"127.0.0.1\r\nX-Extra: 1", server.port(), VersionTarget},
        {"", server.port(), VersionTarget},
        {Loopback, server.port(), "/cgi/version.pl?a b"},
        {Loopback, server.port(), "/cgi\r\nX-Extra: 1"},
        {Loopback, server.port(), "cgi/version.pl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + " " + c.target);
        EXPECT_THROW(client->get(c.host, c.port, c.target), HttpError);
    }
    // None of the malformed requests reached the listening server.
    EXPECT_TRUE(server.requests().empty());
}

// Port 80 is left out of the Host value; every other port is named.
TEST(RequestHead, NamesThePortInTheHostUnlessItIsTheDefault) {
    using platform::request_head::HostValue;
    EXPECT_EQ(HostValue("scores.example", 80), "scores.example");
    EXPECT_EQ(HostValue("scores.example", 8642), "scores.example:8642");
    EXPECT_EQ(HostValue("127.0.0.1", 8080), "127.0.0.1:8080");
}

} // namespace
