#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// An HTTP server on the score server's own library that answers every GET with "OK" and does
// nothing else, on 127.0.0.1 at a free port, serving from its own threads until it is destroyed.
// Kept only so benchmarks can set the score server against the bare transport in the same run.
// With noDelay its replies leave at once rather than wait for the client's acknowledgement of the
// last packet, which the library, and the score server with it, does not ask for by default.
class PlainHttpServer {
  public:
    explicit PlainHttpServer(bool noDelay = false);
    ~PlainHttpServer();
    PlainHttpServer(const PlainHttpServer&) = delete;
    PlainHttpServer& operator=(const PlainHttpServer&) = delete;

    uint16_t port() const { return FPort; }

  private:
    struct Serving;
    std::unique_ptr<Serving> FServing;
    uint16_t FPort = 0;
};

} // namespace platform
