#include "platform/MainThread.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

void MainThread::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(QueueMutex());
        dropped.swap(Queue());
    }
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(QueueMutex());
        work.swap(Queue());
    }
    for (auto& w : work) w();
}

}  // namespace platform
