/*
 * Lowers the soft RLIMIT_FSIZE for the object's lifetime and ignores SIGXFSZ, so a write past the
 * limit fails with EFBIG instead of killing the process; the destructor restores both.
 */
#include "FileSizeLimit.h"

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace platform::testing {

namespace {

void setSoftLimit(rlim_t bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file size limit");
    // Only the soft limit changes and the hard limit stays, so the old soft limit can be put back.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file size limit");
}

} // namespace

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file size limit");
    FOldLimit = limit.rlim_cur;
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setSoftLimit(bytes);
}

FileSizeLimit::~FileSizeLimit() {
    setSoftLimit(FOldLimit);
    std::signal(SIGXFSZ, FOldHandler);
}

} // namespace platform::testing
