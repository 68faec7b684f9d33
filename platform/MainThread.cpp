/*
 * Carries work from other threads to the main one through a queue under a mutex, and lets a thread
 * sleep until something changes in it. Post and the end of a Pending both signal the same
 * condition, on which the two waits test the queue and the pending count. A worker has to post its
 * result while it still holds its Pending, or WaitForIdle could return before the result is
 * queued.
 */
#include "platform/MainThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct QueueState {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> queue;
    int pending = 0;
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.queue.push_back(std::move(work));
    }
    state.changed.notify_all();
}

void MainThread::Clear() {
    // Declared outside the locked block, so the dropped functions and what they captured are
    // destroyed after the mutex is free.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(State().mutex);
        dropped.swap(State().queue);
    }
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(State().mutex);
        // The work runs unlocked, so it may call Post itself; what it posts waits for the next
        // Drain.
        work.swap(State().queue);
    }
    for (auto& w : work) w();
}

MainThread::Pending::Pending() {
    std::lock_guard lock(State().mutex);
    ++State().pending;
}

MainThread::Pending::~Pending() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        --state.pending;
    }
    state.changed.notify_all();
}

void MainThread::WaitForPosted(double maxSeconds) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    // The condition is tested under the mutex before sleeping, so a signal sent before the wait
    // began is not missed.
    state.changed.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                           [&] { return !state.queue.empty() || state.pending <= 0; });
}

bool MainThread::WaitForIdle(double maxSeconds) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                  [&] { return state.pending <= 0; });
}

}  // namespace platform
