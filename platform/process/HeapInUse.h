#pragma once

#include <cstddef>

namespace platform {

// Bytes the program holds in live heap blocks, as the allocator counts them: it follows what the
// program keeps, not the pages an allocator has yet to hand back to the system.
size_t heapInUse();

} // namespace platform
