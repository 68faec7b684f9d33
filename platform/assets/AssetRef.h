#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/Ref.h"
#include "platform/assets/Asset.h"

namespace platform {

// How code keeps an asset: it shares the asset's memory, and answers null once the asset is destroyed (its
// package unloaded together with its objects), so "if it still exists" tests are `if (ref)`.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}  // NOLINT: implicit on purpose
    explicit AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> AssetRef(const AssetRef<U>& other)
        : asset_(other.shared()) {}  // NOLINT: implicit on purpose

    T* get() const { return asset_ && !asset_->destroyed() ? asset_.get() : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* asset = get();
        if (!asset) throw MissingReferenceError();
        return *asset;
    }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { asset_.reset(); }

    // The shared pointer itself, also when the asset is destroyed.
    const std::shared_ptr<T>& shared() const { return asset_; }

    template <class U>
    AssetRef<U> As() const {
        if (!get()) return nullptr;
        return AssetRef<U>(std::dynamic_pointer_cast<U>(asset_));
    }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.get() == b.get(); }
    friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<T> asset_;
};

}  // namespace platform
