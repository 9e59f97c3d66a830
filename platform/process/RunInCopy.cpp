/*
 * Forks the process, runs the work in the child and sends its double back through a pipe. The
 * parent waits for the child and gives a result only when every byte of it arrived and the child
 * exited with 0.
 */
#include "platform/process/RunInCopy.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

std::optional<double> runInCopy(const std::function<double()>& work) {
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    std::fflush(nullptr); // nothing buffered may be written twice
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(ends[0]);
        const double result = work();
        const bool sent = write(ends[1], &result, sizeof result) == sizeof result;
        // _exit skips atexit handlers and stdio flushing, so the copy runs none of the caller's
        // cleanup.
        _exit(sent ? 0 : 1);
    }
    // With our write end closed, read sees end of file if the child dies before writing, instead
    // of waiting for ever.
    close(ends[1]);
    double result = 0;
    size_t got = 0;
    while (got < sizeof result) {
        const ssize_t n =
            read(ends[0], reinterpret_cast<char*>(&result) + got, sizeof result - got);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != sizeof result || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

} // namespace platform
