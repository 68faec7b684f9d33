#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace game {

// A singleton base for classes that may be reached from several threads: the instance is made on first use
// under a lock, after a first check without it.
template <class T>
class BaseInstance {
public:
    static T& Instance() {
        T* current = instance_.load(std::memory_order_acquire);
        if (current) return *current;
        std::lock_guard lock(mutex_);
        current = instance_.load(std::memory_order_relaxed);
        if (!current) {
            owner_ = std::make_unique<T>();
            current = owner_.get();
            instance_.store(current, std::memory_order_release);
        }
        return *current;
    }

protected:
    BaseInstance() = default;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::unique_ptr<T> owner_;
    static inline std::mutex mutex_;
};

}  // namespace game
