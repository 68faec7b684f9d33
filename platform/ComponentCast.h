#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "platform/Component.h"

namespace platform {
namespace detail {

using CastOffsets = std::unordered_map<const std::type_info*, std::ptrdiff_t>;

// Where T lies inside each component class that is one, for this thread. The table goes when the thread
// ends; lookups after that (destructors that run at the process's exit) get none and cast directly.
template <class T>
CastOffsets* OffsetsOf() {
    thread_local CastOffsets* offsets = nullptr;
    thread_local bool ended = false;
    if (offsets || ended) return offsets;
    struct Release {
        ~Release() {
            delete offsets;
            offsets = nullptr;
            ended = true;
        }
    };
    thread_local Release release;
    offsets = new CastOffsets;
    return offsets;
}

}  // namespace detail

// A component as T (its class, a base or an interface it implements), or null. Objects are searched for their
// components every frame, and a failed dynamic_cast walks the component class's whole base graph, comparing
// type names across the shared libraries; the answer depends only on the component's class, so each class's
// answer (and where its T part lies) is worked out once per thread.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kNotAT = std::numeric_limits<std::ptrdiff_t>::min();
    detail::CastOffsets* offsets = detail::OffsetsOf<T>();
    if (!offsets) return dynamic_cast<T*>(component);
    const std::type_info* type = &typeid(*component);
    auto known = offsets->find(type);
    if (known == offsets->end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kNotAT;
        known = offsets->emplace(type, offset).first;
    }
    if (known->second == kNotAT) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace platform
