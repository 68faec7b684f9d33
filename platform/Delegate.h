#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Ref.h"

namespace platform {

template <class Sig>
class Delegate;

// A callback that knows what it is: a member of a target object, a free function, or a callable with an
// identity of its own (copies of it compare equal). Equality is what "remove this handler" relies on.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    Delegate(R (*function)(A...)) : call_(function), target_(nullptr) {  // NOLINT: implicit on purpose
        std::memcpy(method_.data(), &function, sizeof(function));
    }

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F, A...> &&
             !std::is_convertible_v<F, R (*)(A...)>) Delegate(F&& callable)  // NOLINT: implicit on purpose
        : call_(std::forward<F>(callable)), target_(nullptr), lambdaId_(NextId()) {}

    // A member of a target. When the target is a scene object or component, the call is skipped once it is
    // destroyed (a handler with a result has none to give and throws MissingReferenceError).
    template <class T>
    static Delegate Bind(T* target, R (T::*method)(A...)) {
        return Bound(target, method);
    }
    template <class T>
    static Delegate Bind(const T* target, R (T::*method)(A...) const) {
        return Bound(target, method);
    }

    R operator()(A... args) const { return call_(std::forward<A>(args)...); }
    explicit operator bool() const { return static_cast<bool>(call_); }
    const void* Target() const { return target_; }

    bool operator==(const Delegate& other) const {
        if (!call_ || !other.call_) return !call_ && !other.call_;
        if (lambdaId_ || other.lambdaId_) return lambdaId_ == other.lambdaId_;
        return target_ == other.target_ && method_ == other.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class T, class M>
    static Delegate Bound(T* target, M method) {
        Delegate d;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
            d.call_ = [target, method, handle = target->Handle()](A... args) -> R {
                if (!handle->target) {
                    if constexpr (std::is_void_v<R>)
                        return;
                    else
                        throw MissingReferenceError();
                }
                return (target->*method)(std::forward<A>(args)...);
            };
        } else {
            d.call_ = [target, method](A... args) -> R {
                return (target->*method)(std::forward<A>(args)...);
            };
        }
        d.target_ = target;
        static_assert(sizeof(method) <= sizeof(MethodBytes));
        std::memcpy(d.method_.data(), &method, sizeof(method));
        return d;
    }

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::function<R(A...)> call_;
    const void* target_ = nullptr;
    MethodBytes method_{};
    std::uint64_t lambdaId_ = 0;
};

template <class Sig>
class Event;

// A multicast event in registration order. Like an immutable combined delegate, a send walks the list as it
// was when the send began: handlers added or removed during the send take effect from the next send.
template <class... A>
class Event<void(A...)> {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler handler) {
        auto next = std::make_shared<List>(*handlers_);
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    // Removes the last registration equal to the handler; true when one was found.
    bool Remove(const Handler& handler) {
        const auto& list = *handlers_;
        for (auto i = list.size(); i-- > 0;) {
            if (!(list[i] == handler)) continue;
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            handlers_ = std::move(next);
            return true;
        }
        return false;
    }

    void Clear() { handlers_ = std::make_shared<List>(); }

    void Invoke(A... args) const {
        auto snapshot = handlers_;
        for (const auto& handler : *snapshot) handler(args...);
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    std::size_t Count() const { return handlers_->size(); }
    bool Empty() const { return handlers_->empty(); }
    bool Contains(const Handler& handler) const {
        for (const auto& h : *handlers_)
            if (h == handler) return true;
        return false;
    }

private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
};

}  // namespace platform
