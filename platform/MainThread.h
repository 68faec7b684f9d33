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

    // Held while another thread does work whose result it will post, so that a headless run can wait for
    // the result instead of stepping frames that find nothing new.
    class Pending {
    public:
        Pending();
        ~Pending();
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };
    // Blocks until work is posted, none is pending, or the seconds are up.
    static void WaitForPosted(double maxSeconds);
    // Blocks until no work is pending any more (all of it posted), or the seconds are up; false when they
    // were. A run stepped frame by frame waits so before each frame, so that loads finish in the same frame
    // on every run.
    static bool WaitForIdle(double maxSeconds);
};

}  // namespace platform
