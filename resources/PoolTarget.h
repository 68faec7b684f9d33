#pragma once

#include <any>
#include <functional>
#include <memory>

#include "platform/Ref.h"

namespace resources {

// The thing a pooled object stands for, known by its address: a scene object or component (kept through a
// Ref), or any other object shared with the pool.
class PoolTarget {
public:
    PoolTarget() = default;
    template <class T>
    PoolTarget(platform::Ref<T> ref)  // NOLINT: implicit on purpose
        : address_(ref.get()), value_(std::move(ref)) {}
    template <class T>
    requires std::is_base_of_v<platform::Object, T> PoolTarget(T* object)  // NOLINT: implicit on purpose
        : PoolTarget(platform::Ref<T>(object)) {}
    template <class T>
    PoolTarget(std::shared_ptr<T> shared)  // NOLINT: implicit on purpose
        : address_(shared.get()), value_(std::move(shared)) {}

    const void* address() const { return address_; }
    explicit operator bool() const { return address_ != nullptr; }
    // The target as the type it was given as (a Ref<T> or a shared_ptr<T>); null for another type.
    template <class Held>
    const Held* As() const {
        return std::any_cast<Held>(&value_);
    }
    bool operator==(const PoolTarget& other) const { return address_ == other.address_; }

private:
    const void* address_ = nullptr;
    std::any value_;
};

}  // namespace resources
