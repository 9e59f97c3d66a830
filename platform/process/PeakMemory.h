#pragma once

#include <cstddef>

namespace platform {

// The most memory this process has held in RAM at once so far, in kilobytes; 0 where the system
// does not tell.
std::size_t peakResidentKilobytes();

} // namespace platform
