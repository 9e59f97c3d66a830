/*
 * Starts xdg-open once per target with posix_spawnp, with its output and error streams sent to
 * /dev/null, and keeps the child ids so that ended handlers are reaped later without blocking.
 */
#include "DesktopOpener.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

bool DesktopOpener::open(const std::string& target) {
    // Reaping before each start keeps FRunning from growing with handlers that have already ended.
    collect();
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"xdg-open", target.c_str(), nullptr};
    pid_t child = 0;
    const int failed =
        posix_spawnp(&child, "xdg-open", &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp returns an error number when no child started, so there is nothing to record.
    if (failed)
        return false;
    FRunning.push_back(child);
    return true;
}

void DesktopOpener::collect() {
    // With WNOHANG, waitpid gives 0 while the child still runs. It gives the id once the child is
    // reaped, or -1 on error; either way the entry goes.
    std::erase_if(FRunning, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace platform
