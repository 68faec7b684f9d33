#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/Object.h"

namespace platform {

// Raised when code reaches through a Ref whose object no longer exists.
class MissingReferenceError : public std::logic_error {
public:
    MissingReferenceError()
        : std::logic_error("The object has been destroyed but you are still trying to access it.") {}
};

// The only way to keep a scene object or component beyond the current call: it answers null once the
// object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit on purpose
    Ref(T* object)          // NOLINT: implicit on purpose
        : object_(object), handle_(object ? object->Handle() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other)  // NOLINT: implicit on purpose
        : object_(other.get()), handle_(other.get() ? other.get()->Handle() : nullptr) {}

    T* get() const { return handle_ && handle_->target ? object_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) throw MissingReferenceError();
        return *object;
    }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { *this = Ref(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
