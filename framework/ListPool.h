#pragma once

#include <utility>
#include <vector>

namespace framework {

// Reusable lists: a released list keeps its storage for the next Get. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T> Get() {
        if (pool_.empty()) return {};
        std::vector<T> list = std::move(pool_.back());
        pool_.pop_back();
        return list;
    }

    static void Release(std::vector<T>&& list) {
        list.clear();
        pool_.push_back(std::move(list));
    }

    static std::size_t CountInactive() { return pool_.size(); }

private:
    static inline std::vector<std::vector<T>> pool_;
};

}  // namespace framework
