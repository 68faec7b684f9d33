/*
 * Turns the things a routine can await into Wait records and passes started routines to the
 * scheduler. A co_await goes through await_transform, and its awaiter stores the Wait in the
 * routine's shared state, where RoutineScheduler reads it. Start moves the coroutine frame out of
 * Routine into that state, so from then on the scheduler destroys the frame.
 */
#include "platform/Routine.h"

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace platform {
namespace detail {

Wait MakeWait(const NextFrame&) {
    return Wait{WaitKind::NextFrame, 0.0, {}, {}};
}
Wait MakeWait(const EndOfFrame&) {
    return Wait{WaitKind::EndOfFrame, 0.0, {}, {}};
}
Wait MakeWait(const FixedUpdate&) {
    return Wait{WaitKind::FixedUpdate, 0.0, {}, {}};
}
// The deadline is fixed when the wait is made: 0.5 s awaited at time 12.25 ends at 12.75.
Wait MakeWait(const WaitForSeconds& w) {
    return Wait{WaitKind::Seconds, Time::timeAsDouble() + w.seconds, {}, {}};
}
Wait MakeWait(const WaitForSecondsRealtime& w) {
    return Wait{WaitKind::Realtime, Time::unscaledTimeAsDouble() + w.seconds, {}, {}};
}
Wait MakeWait(WaitUntil w) {
    return Wait{WaitKind::Predicate, 0.0, std::move(w.predicate), {}};
}
Wait MakeWait(WaitWhile w) {
    return Wait{WaitKind::Predicate, 0.0, [p = std::move(w.predicate)] { return !p(); }, {}};
}

Wait Began(Wait wait) {
    wait.frame = Time::frameCount();
    return wait;
}

// The exception ends here: the coroutine goes on to its final suspend, so the scheduler finishes
// it as if it had returned and resumes its waiters.
void RoutinePromise::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Exception("Exception in routine");
    }
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Routine&& child) {
    RoutineHandle handle = child.Start(state->host.get());
    Awaiter awaiter = await_transform(handle);
    awaiter.wait.nested = true;
    return awaiter;
}

RoutinePromise::Awaiter RoutinePromise::await_transform(const RoutineHandle& running) {
    // With WaitKind::None the awaiter is ready at once, so the caller goes on without suspending;
    // an empty handle counts as done too.
    if (running.isDone()) return Awaiter{this, Wait{WaitKind::None, 0.0, {}, {}}};
    running.state()->waiters.push_back(state);
    return Awaiter{this, Wait{WaitKind::Child, 0.0, {}, running.state()}};
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineHandle Routine::Start(Behaviour* host) {
    if (!handle_) return {};
    // Copied out of the promise first, because Begin may run the routine to its end and destroy
    // the frame, promise included.
    auto state = handle_.promise().state;
    state->handle = std::exchange(handle_, {});
    state->host = host;
    state->hosted = host != nullptr;
    RoutineScheduler::Get().Begin(state);
    return RoutineHandle(state);
}

void RoutineHandle::Stop() {
    if (state_) RoutineScheduler::Stop(*state_);
}

RoutineHandle StartRoutine(Behaviour* host, Routine routine) {
    return routine.Start(host);
}

}  // namespace platform
