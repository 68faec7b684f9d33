#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Routine.h"
#include "platform/RoutineScheduler.h"

namespace platform {

namespace detail {

void LogUnobservedTaskException(std::exception_ptr error);

[[noreturn]] void ThrowTaskNotDone();

// Marks the promises of tasks, whatever their result type.
struct TaskPromiseTag {};

struct Continuation {
    std::coroutine_handle<> handle;
    bool isTask;
};

// What a task and its awaiters share. A task may be awaited by several; all resume when it ends. Awaiters
// that are tasks themselves are owned through the chain: when a waiting task is dropped (a fresh world), the
// tasks awaiting it go too instead of waiting forever.
struct TaskStateBase {
    std::exception_ptr error;
    std::vector<Continuation> continuations;
    bool done = false;
    bool observed = false;
    ~TaskStateBase() {
        if (error && !observed) LogUnobservedTaskException(error);
    }
    void Check() {
        if (!done) ThrowTaskNotDone();
        observed = true;
        if (error) std::rethrow_exception(error);
    }
    template <class P>
    void Await(std::coroutine_handle<P> h) {
        continuations.push_back({h, std::is_base_of_v<TaskPromiseTag, P>});
    }
    void DropAwaitingTasks() {
        for (const Continuation& c : std::exchange(continuations, {}))
            if (c.isTask) c.handle.destroy();
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
    // Every awaiter gets the result: a copy while it can be copied.
    T Take() {
        Check();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value;
        } else {
            return std::move(*value);
        }
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    void Take() { Check(); }
};

template <class Promise>
struct TaskFinal {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto state = h.promise().state;
        state->done = true;
        auto waiting = std::exchange(state->continuations, {});
        h.destroy();
        if (waiting.empty()) return std::noop_coroutine();
        for (std::size_t i = 0; i + 1 < waiting.size(); ++i) waiting[i].handle.resume();
        return waiting.back().handle;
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
struct TaskPromiseBase : TaskPromiseTag {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (!state->done) state->DropAwaitingTasks();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    TaskFinal<Derived> final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }

    template <class W>
    requires(
        requires(W&& w) { MakeWait(std::forward<W>(w)); } && !requires(W && w) { w.await_ready(); } &&
        !std::is_same_v<std::remove_cvref_t<W>, RoutineHandle>) TaskWaitAwaiter await_transform(W&& w) {
        return TaskWaitAwaiter{MakeWait(std::forward<W>(w))};
    }
    // A routine (started here, by nobody) or a running one: the task resumes in the frame it ends.
    TaskWaitAwaiter await_transform(Routine&& routine) {
        RoutineHandle handle = routine.Start(nullptr);
        return await_transform(handle);
    }
    TaskWaitAwaiter await_transform(const RoutineHandle& handle) {
        if (handle.isDone()) return TaskWaitAwaiter{};
        return TaskWaitAwaiter{Wait{WaitKind::Child, 0.0, {}, handle.state()}};
    }
    // Other tasks and ready-made awaiters pass through unchanged.
    template <class A>
    requires requires(A&& a) { a.await_ready(); }
    A&& await_transform(A&& awaiter) { return std::forward<A>(awaiter); }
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
    // The result once done (a copy when it can be copied); rethrows the task's exception. Asking before it is
    // done is a logic_error.
    T Result() { return state_->Take(); }

    bool await_ready() const noexcept { return isDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state_->Await(h);
    }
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
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state_->Await(h);
    }
    void await_resume() { state_->Take(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

}  // namespace platform
