#pragma once

#include "Clock.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

class ScoreService;

// The score service on HTTP. Every GET goes to the service; every request, answered or not, gives
// one line on Log: time, client address, method, path and status.
class HttpScoreServer {
  public:
    HttpScoreServer(ScoreService& Service, Clock Now, std::ostream& Log, std::ostream& Errors);
    ~HttpScoreServer();
    HttpScoreServer(const HttpScoreServer&) = delete;
    HttpScoreServer& operator=(const HttpScoreServer&) = delete;

    // Takes the address and port to listen on, a free port of the system's choice for Port 0.
    // Returns the port, or 0 when the address cannot be had.
    uint16_t bind(const std::string& Address, uint16_t Port);
    // Serves on the bound address until stop(); false when it ended by itself on an error.
    bool listen();
    // Ends listen(), also when asked from another thread before listen() has begun.
    void stop();

  private:
    struct Http;
    std::unique_ptr<Http> Server;
};
