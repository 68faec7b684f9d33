#include "platform/GC.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace platform {
namespace {

// The process's resident memory, for allocators that keep no heap statistics of their own (the sanitizers').
std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

std::int64_t GC::GetTotalMemory(bool) {
    const struct mallinfo2 info = mallinfo2();
    const auto heap = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
    return heap > 0 ? heap : ResidentBytes();
}

void GC::Collect() {
    malloc_trim(0);
}

}  // namespace platform
