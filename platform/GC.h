#pragma once

#include <cstdint>

namespace platform {

// The runtime's heap, as a garbage-collected runtime reports it: the bytes the allocator has handed out and
// not yet taken back, and a request to give unused memory back to the system.
class GC {
public:
    // Bytes in use on the heap. There is no collector to run first, so the argument changes nothing.
    static std::int64_t GetTotalMemory(bool forceFullCollection);
    static void Collect();
};

}  // namespace platform
