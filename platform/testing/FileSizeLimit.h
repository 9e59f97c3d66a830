#pragma once

#include <cstdint>

namespace platform::testing {

// While it lives, no file of this process may grow past the given size: a write beyond it fails
// as on a disk that has just filled up, instead of the process being stopped by the system.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    uint64_t FOldLimit;
    void (*FOldHandler)(int);
};

} // namespace platform::testing
