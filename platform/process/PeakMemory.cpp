#include "PeakMemory.h"

#include <fstream>
#include <string>

namespace platform {

// The kernel's high-water mark of resident memory, the same figure a script reads for another
// process, so the two can be set side by side.
std::size_t peakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(256, '\n');
    }
    return 0;
}

} // namespace platform
