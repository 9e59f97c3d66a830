#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// Opens addresses and files with the desktop's default handler (xdg-open, found on PATH), each
// handed over as one argument: no shell ever reads it. The handler runs on by itself; it may
// stay until the browser it started closes, so it is collected later, never waited for.
class DesktopOpener {
  public:
    DesktopOpener() = default;
    ~DesktopOpener() { collect(); }
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    // False when no handler could be started.
    bool open(const std::string& target);

  private:
    // Reaps the handlers that have ended.
    void collect();

    std::vector<pid_t> FRunning;
};

} // namespace platform
