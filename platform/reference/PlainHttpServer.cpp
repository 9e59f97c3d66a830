#include "PlainHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace platform {

struct PlainHttpServer::Serving {
    httplib::Server Server;
    std::thread Thread;
};

PlainHttpServer::PlainHttpServer(bool noDelay) : FServing(std::make_unique<Serving>()) {
    httplib::Server& server = FServing->Server;
    server.set_tcp_nodelay(noDelay);
    server.Get(".*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("OK", "text/plain; charset=utf-8");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    FPort = static_cast<uint16_t>(port);
    FServing->Thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop asked for before the loop has begun would be lost, and the destructor would wait
    // for ever.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PlainHttpServer::~PlainHttpServer() {
    FServing->Server.stop();
    FServing->Thread.join();
}

} // namespace platform
