#include "StopSignals.h"

#include "HttpScoreServer.h"

#include <signal.h>

#include <atomic>
#include <thread>

namespace {

sigset_t StopSignals() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    return stop;
}

} // namespace

void BlockStopSignals() {
    // A client that goes away while it is answered must not end the server.
    signal(SIGPIPE, SIG_IGN);
    const sigset_t stop = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
}

bool ServeUntilStopSignal(HttpScoreServer& Server) {
    // The wait below takes the signals that the serving threads hold back, and stops the server
    // from an ordinary thread.
    const sigset_t stop = StopSignals();
    const pthread_t waiting = pthread_self();
    std::atomic<bool> served = true;
    std::thread serving([&] {
        served = Server.listen();
        // Wakes the wait when the server ended by itself; after a stop it finds the wait over.
        pthread_kill(waiting, SIGTERM);
    });
    int received = 0;
    sigwait(&stop, &received);
    Server.stop();
    serving.join();
    return served;
}
