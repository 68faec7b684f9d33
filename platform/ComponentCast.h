#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "platform/Component.h"

namespace platform {

// A component as T (its class, a base or an interface it implements), or null. Objects are searched for their
// components every frame, and a failed dynamic_cast walks the component class's whole base graph, comparing
// type names across the shared libraries; the answer depends only on the component's class, so each class's
// answer (and where its T part lies) is worked out once per thread.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kNotAT = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto known = offsets.find(type);
    if (known == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotAT;
        known = offsets.emplace(type, offset).first;
    }
    if (known->second == kNotAT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace platform
