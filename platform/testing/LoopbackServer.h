#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::testing {

// What the server does for one request: once the request's head has arrived it sends the reply's
// bytes as they are, then goes on as told.
struct ServerStep {
    enum class Then {
        KeepOpen, // the same connection waits for the next request
        Close,    // hangs up
        Stall,    // sends nothing more and never hangs up
        Flood,    // sends filler bytes until the client hangs up
    };
    std::string reply;
    Then then = Then::KeepOpen;
};

// A scripted web server on 127.0.0.1 for tests of HTTP clients: it takes one connection at a
// time, records every request head byte for byte, and answers each request with the next step.
// After the last step it answers nothing more. It stops when destroyed.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::vector<ServerStep> script);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return FPort; }
    // The request heads received so far, each up to and with its empty line.
    std::vector<std::string> requests() const;
    int connections() const;

  private:
    void run();
    bool readHead(std::string& head);
    bool waitFor(int fd, short events);
    bool sendAll(std::string_view bytes);
    void hangUp();

    std::vector<ServerStep> FScript;
    int FListener = -1;
    int FConnection = -1;
    int FStopPipe[2] = {-1, -1};
    uint16_t FPort = 0;
    mutable std::mutex FMutex;
    std::vector<std::string> FRequests;
    int FConnections = 0;
    std::thread FThread;
};

// A port on 127.0.0.1 that is taken but where nobody listens, so connecting is refused.
class RefusingPort {
  public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    uint16_t port() const { return FPort; }

  private:
    int FSocket = -1;
    uint16_t FPort = 0;
};

} // namespace platform::testing
