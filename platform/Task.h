#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace platform {

namespace detail {

void LogUnobservedTaskException(std::exception_ptr error);

template <class T>
struct TaskState {
    std::optional<T> value;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    bool done = false;
    bool observed = false;
    ~TaskState() {
        if (error && !observed) LogUnobservedTaskException(error);
    }
    T Take() {
        observed = true;
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct TaskState<void> {
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    bool done = false;
    bool observed = false;
    ~TaskState() {
        if (error && !observed) LogUnobservedTaskException(error);
    }
    void Take() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

template <class Promise>
struct TaskFinal {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto state = h.promise().state;
        state->done = true;
        auto next = state->continuation;
        h.destroy();
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

// Frame waits inside a task: the task is parked in the scheduler and resumed on the main thread.
struct TaskWaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return wait.kind == WaitKind::None; }
    void await_suspend(std::coroutine_handle<> h) { RoutineScheduler::Get().Suspend(h, std::move(wait)); }
    void await_resume() const noexcept {}
};

template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    TaskFinal<Derived> final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    template <class W>
        requires(requires(W&& w) { MakeWait(std::forward<W>(w)); } && !requires(W&& w) { w.await_ready(); })
    TaskWaitAwaiter await_transform(W&& w) {
        return TaskWaitAwaiter{MakeWait(std::forward<W>(w))};
    }
    TaskWaitAwaiter await_transform(Routine&& routine) {
        RoutineHandle handle = routine.Start(nullptr);
        return await_transform(handle);
    }
    TaskWaitAwaiter await_transform(const RoutineHandle& handle) {
        if (handle.isDone()) return TaskWaitAwaiter{};
        return TaskWaitAwaiter{Wait{WaitKind::Predicate, 0.0, [handle] { return handle.isDone(); }, {}}};
    }
    // Other tasks and ready-made awaiters pass through unchanged.
    template <class A>
        requires requires(A&& a) { a.await_ready(); }
    A&& await_transform(A&& awaiter) {
        return std::forward<A>(awaiter);
    }
};

}  // namespace detail

// Awaited work that resumes on the main thread. It starts at once; awaiting it gives its result or
// rethrows its exception. An exception nobody observes is logged when the task is forgotten.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T, promise_type> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& value) {
            this->state->value.emplace(std::forward<U>(value));
        }
    };

    bool isDone() const { return state_ && state_->done; }
    // The result once done; rethrows the task's exception.
    T Result() { return state_->Take(); }

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    T await_resume() { return state_->Take(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void, promise_type> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    bool isDone() const { return state_ && state_->done; }
    void Result() { state_->Take(); }

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    void await_resume() { state_->Take(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

}  // namespace platform
