#pragma once

#include <functional>

namespace platform {

// Work handed back to the main thread by worker threads; the frame runs it at its start.
class MainThread {
public:
    static void Post(std::function<void()> work);
    static void Drain();
    // Drops the posted work (a fresh world).
    static void Clear();
};

}  // namespace platform
