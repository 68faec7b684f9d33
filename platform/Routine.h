#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Ref.h"

namespace platform {

class Behaviour;

// What a routine or task waits for.
struct NextFrame {};
struct EndOfFrame {};
struct FixedUpdate {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// Anything that reports completion (web requests, load operations) can be awaited; it is tested once a frame.
template <class T>
concept Completable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedUpdate, Seconds, Realtime, Predicate, Child };

struct RoutineState;

struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::int64_t frame = 0;  // the frame in which the wait began; frame waits end in a later frame
    bool nested = false;     // the child was started by this wait and stops with its parent
};

struct RoutinePromise;

// A started routine, or a task parked until its wait is over (then task is set and it is resumed once).
struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    std::coroutine_handle<> task;
    Ref<Behaviour> host;
    bool hosted = false;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    Wait wait;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // resumed as soon as this one finishes
    unsigned queued = 0;  // bumped on every queueing; older queue entries are stale
    std::string name;
};

Wait MakeWait(const NextFrame&);
Wait MakeWait(const EndOfFrame&);
Wait MakeWait(const FixedUpdate&);
Wait MakeWait(const WaitForSeconds& w);
Wait MakeWait(const WaitForSecondsRealtime& w);
Wait MakeWait(WaitUntil w);
Wait MakeWait(WaitWhile w);
// Stamps the wait with the current frame.
Wait Began(Wait wait);

// The operation lives on in the awaiting frame (an lvalue, or a temporary of the co_await expression).
template <Completable T>
Wait MakeWait(const T& operation) {
    return Wait{WaitKind::Predicate, 0.0, [&operation] { return static_cast<bool>(operation.isDone()); }, {}};
}
template <Completable T>
Wait MakeWait(const std::shared_ptr<T>& operation) {
    return Wait{WaitKind::Predicate, 0.0, [operation] { return static_cast<bool>(operation->isDone()); }, {}};
}

}  // namespace detail

class Routine;

// The handle of a running routine: stop it, ask whether it finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool isRunning() const { return state_ && !state_->finished; }
    bool isDone() const { return !state_ || state_->finished; }
    void Stop();
    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// A frame-stepped routine. Starting it runs it at once up to its first wait. It stops when it returns,
// when its host behaviour is destroyed (or marked for destruction) or its object deactivated, or on
// StopAllRoutines of the host. Stopping it from inside lets the current stretch run to its next wait.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Starts the routine hosted by the behaviour (null: by nobody; it then ends only by itself or Stop). A
    // host whose object is inactive cannot start one: the routine does not run and the handle is done.
    RoutineHandle Start(Behaviour* host = nullptr);

private:
    friend struct detail::RoutinePromise;
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {

struct RoutinePromise {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
        RoutinePromise* promise;
        Wait wait;
        bool await_ready() const noexcept { return wait.kind == WaitKind::None; }
        void await_suspend(std::coroutine_handle<>) { promise->state->wait = Began(std::move(wait)); }
        void await_resume() const noexcept {}
    };

    template <class W>
    requires(!std::is_same_v<std::remove_cvref_t<W>, Routine> &&
             !std::is_same_v<std::remove_cvref_t<W>, RoutineHandle>) Awaiter await_transform(W&& w) {
        return Awaiter{this, MakeWait(std::forward<W>(w))};
    }
    // A nested routine: it runs at once, the parent resumes in the frame it ends, and it stops with the
    // parent.
    Awaiter await_transform(Routine&& child);
    // A routine running on its own: the parent resumes in the frame it ends.
    Awaiter await_transform(const RoutineHandle& running);
};

}  // namespace detail

// Starts a routine on the behaviour; the routine runs at once up to its first wait.
RoutineHandle StartRoutine(Behaviour* host, Routine routine);

}  // namespace platform
