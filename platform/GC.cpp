/*
 * Reads glibc's allocator statistics and asks it to return free heap memory.
 */
#include "platform/GC.h"

#include <malloc.h>

namespace platform {

std::int64_t GC::GetTotalMemory(bool) {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

void GC::Collect() {
    malloc_trim(0);
}

}  // namespace platform
