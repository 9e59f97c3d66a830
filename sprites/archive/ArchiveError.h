#pragma once

#include <stdexcept>

// Every failure to read or write an archive: a missing file, damaged data, a bad picture or wave.
class EArchiveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
