#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

namespace framework {

// Reusable sets: a released set keeps its buckets for the next Get. Main thread only.
template <class T>
class HashSetPool {
public:
    static std::unordered_set<T> Get() {
        if (pool_.empty()) return {};
        std::unordered_set<T> set = std::move(pool_.back());
        pool_.pop_back();
        return set;
    }

    static void Release(std::unordered_set<T>&& set) {
        set.clear();
        pool_.push_back(std::move(set));
    }

    static std::size_t CountInactive() { return pool_.size(); }

private:
    static inline std::vector<std::unordered_set<T>> pool_;
};

}  // namespace framework
