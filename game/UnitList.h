#pragma once

#include <algorithm>
#include <vector>

#include "platform/Ref.h"
#include "platform/Transform.h"

namespace game {

// A unit's entry in one of the battle's unit lists: its own node, else the nearest place that holds it.
inline int IndexOfUnit(const std::vector<platform::Ref<platform::Transform>>& list,
                       const platform::Transform& unit) {
    for (const platform::Transform* node = &unit; node; node = node->parent())
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == node) return static_cast<int>(i);
    return -1;
}

inline void RemoveUnit(std::vector<platform::Ref<platform::Transform>>& list,
                       const platform::Transform& unit) {
    const int index = IndexOfUnit(list, unit);
    if (index >= 0) list.erase(list.begin() + index);
}

template <class T>
void RemoveRef(std::vector<platform::Ref<T>>& list, T* item) {
    if (!item) return;
    list.erase(std::remove(list.begin(), list.end(), platform::Ref<T>(item)), list.end());
}

}  // namespace game
