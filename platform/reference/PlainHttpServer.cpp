#include "PlainHttpServer.h"

#include <httplib.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace platform {

struct PlainHttpServer::Serving {
    httplib::Server Server;
    std::promise<void> Listening;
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
    // A stop asked for before the loop has begun would be lost, and the destructor would wait
    // for ever; httplib makes its thread pool once it counts as running, so that says when.
    std::future<void> listening = FServing->Listening.get_future();
    server.new_task_queue = [this] {
        FServing->Listening.set_value();
        return new httplib::ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT);
    };
    FServing->Thread = std::thread([&server] { server.listen_after_bind(); });
    listening.wait();
}

PlainHttpServer::~PlainHttpServer() {
    FServing->Server.stop();
    FServing->Thread.join();
}

} // namespace platform
