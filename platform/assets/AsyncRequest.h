#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Base of the asynchronous package and asset requests. Awaitable in routines and tasks (isDone), with a
// progress from 0 to 1 that is exactly 1 once done, an error text when it failed, and completion handlers
// that run on the main thread.
class AsyncRequest {
public:
    AsyncRequest(const AsyncRequest&) = delete;
    AsyncRequest& operator=(const AsyncRequest&) = delete;
    virtual ~AsyncRequest() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_.load(); }
    // Empty unless the request failed.
    const std::string& error() const { return error_; }

protected:
    AsyncRequest() = default;

    // From any thread, while the work runs.
    void SetProgress(float progress) { progress_.store(progress); }
    // A handler added after completion runs at once.
    void AddCompletion(std::function<void()> handler);
    // Main thread: marks the request done and runs its handlers.
    void Finish(std::string error);

private:
    std::atomic<float> progress_{0.0f};
    bool done_ = false;
    std::string error_;
    std::vector<std::function<void()>> handlers_;
};

}  // namespace platform
