#include "HeapInUse.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator replaces the C library's, whose statistics then stay empty.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {

size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace platform
