/*
 * Runs the scripted HTTP server on a background thread over POSIX sockets. The constructor binds
 * and listens before starting the thread, so port() works at once. The thread walks the script:
 * each step reads one request head, records it under FMutex and sends the step's reply. Every
 * blocking point goes through waitFor, which also watches a pipe, so the destructor's single byte
 * on that pipe ends any wait and the thread can be joined. FRequests and FConnections are the only
 * state the test thread shares.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace platform::testing {

namespace {

constexpr std::string_view EndOfHead = "\r\n\r\n";

// A TCP socket bound to an unused port of 127.0.0.1; its port is written to port.
int BoundLoopbackSocket(uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("no socket for the loopback server");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // sin_port is left at 0 so the system picks a free port; getsockname then reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        throw std::runtime_error("the loopback server has no port");
    }
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

LoopbackServer::LoopbackServer(std::vector<ServerStep> script) : FScript(std::move(script)) {
    FListener = BoundLoopbackSocket(FPort);
    // A backlog of 4 lets further clients queue while one connection at a time is served.
    if (listen(FListener, 4) != 0 || pipe2(FStopPipe, O_CLOEXEC) != 0) {
        close(FListener);
        throw std::runtime_error("the loopback server cannot listen");
    }
    // The thread starts last, once every descriptor it uses exists.
    FThread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 0;
    (void)!write(FStopPipe[1], &stop, 1);
    // The connection is closed only after join, so the thread never uses a closed descriptor.
    FThread.join();
    hangUp();
    close(FListener);
    close(FStopPipe[0]);
    close(FStopPipe[1]);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(FMutex);
    return FRequests;
}

int LoopbackServer::connections() const {
    const std::lock_guard lock(FMutex);
    return FConnections;
}

// Sleeps until fd is ready or the server is told to stop; false when it must stop.
bool LoopbackServer::waitFor(int fd, short events) {
    // The pipe is never read, so once the stop byte arrives every later wait returns at once.
    std::array<pollfd, 2> fds{{{fd, events, 0}, {FStopPipe[0], POLLIN, 0}}};
    int ready = 0;
    do
        ready = poll(fds.data(), fds.size(), -1);
    while (ready < 0 && errno == EINTR);
    // Stop wins even when fd is ready at the same moment.
    return ready > 0 && fds[1].revents == 0;
}

void LoopbackServer::hangUp() {
    if (FConnection >= 0)
        close(FConnection);
    FConnection = -1;
}

// Reads one request head, taking a new connection when there is none or the client hung up
// before it began a request; false when the server must stop.
bool LoopbackServer::readHead(std::string& head) {
    head.clear();
    while (head.find(EndOfHead) == std::string::npos) {
        if (FConnection < 0) {
            if (!waitFor(FListener, POLLIN))
                return false;
            FConnection = accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
            // A failed accept sends the loop back to waiting on the listener.
            if (FConnection < 0)
                continue;
            const std::lock_guard lock(FMutex);
            ++FConnections;
        }
        if (!waitFor(FConnection, POLLIN))
            return false;
        char buffer[4096];
        const ssize_t got = recv(FConnection, buffer, sizeof buffer, 0);
        // Zero or an error means the client hung up: the partial head is dropped and the next
        // connection is awaited.
        if (got <= 0) {
            hangUp();
            head.clear();
            continue;
        }
        head.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

// Sends without ever blocking past a stop; false when the client hung up or the server stops.
bool LoopbackServer::sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!waitFor(FConnection, POLLOUT))
            return false;
        // MSG_NOSIGNAL keeps a hung-up client from raising SIGPIPE; MSG_DONTWAIT keeps send from
        // blocking after poll.
        const ssize_t wrote =
            send(FConnection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wrote < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (wrote > 0)
            bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
}

void LoopbackServer::run() {
    // Steps are used in order, one per request, whichever connection it arrives on.
    for (const ServerStep& step : FScript) {
        std::string head;
        if (!readHead(head))
            return;
        {
            const std::lock_guard lock(FMutex);
            FRequests.push_back(head);
        }
        // The step's Then applies whether or not the reply went out.
        sendAll(step.reply);
        switch (step.then) {
        case ServerStep::Then::KeepOpen:
            break;
        case ServerStep::Then::Close:
            hangUp();
            break;
        case ServerStep::Then::Stall:
            waitFor(FStopPipe[0], POLLIN);
            return;
        case ServerStep::Then::Flood: {
            const std::string filler(4096, 'x');
            // Ends once the client hangs up or the server is stopped.
            while (sendAll(filler)) {
            }
            hangUp();
        } break;
        }
    }
    // After the script no request is read, and the connection stays as it is until destruction.
    waitFor(FStopPipe[0], POLLIN);
}

// The socket is bound but never listens, so connections to its port are refused.
RefusingPort::RefusingPort() : FSocket(BoundLoopbackSocket(FPort)) {}

RefusingPort::~RefusingPort() {
    close(FSocket);
}

} // namespace platform::testing
