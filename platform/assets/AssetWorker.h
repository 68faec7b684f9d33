#pragma once

#include <functional>

namespace platform {

// The one background thread that opens packages and decodes assets, in the order the jobs arrive. Jobs hand
// their results to the main thread with MainThread::Post. At process end the job in progress finishes and
// the waiting ones are dropped.
class AssetWorker {
public:
    static void Run(std::function<void()> job);
};

}  // namespace platform
