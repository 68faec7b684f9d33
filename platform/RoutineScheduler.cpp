/*
 * Resumes suspended routines and tasks in the frame phase their wait belongs to. Enqueue files a
 * state under its wait, ResumeQueue walks one queue and hands ready entries to Run, and Run
 * finishes a routine or queues it again. Waits on another routine are not polled: Finish resumes
 * the waiters directly. An entry may outlast its use in a queue; a changed queued counter or the
 * finished flag marks it stale. Routine code can call back into the scheduler, so flags are set
 * before frames are resumed or destroyed.
 */
#include "platform/RoutineScheduler.h"

#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace platform {

using detail::RoutineState;
using detail::Wait;
using detail::WaitKind;

namespace {

// Clock sums drift by far less than this; without it a wait of 0.3 s at 10 frames a second would end a frame
// late.
constexpr double kTimeTolerance = 1e-6;

// The hosted flag tells a destroyed host from no host at all, since both read as null.
bool HostGone(const RoutineState& state) {
    if (!state.hosted) return false;
    const Behaviour* host = state.host.get();
    return !host || host->IsDestroying();
}

}  // namespace

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

void RoutineScheduler::Begin(const StatePtr& state) {
    if (state->hosted) {
        const Behaviour* host = state->host.get();
        if (!host || !host->gameObject().activeInHierarchy()) {
            const std::string name = host ? host->gameObject().name() : std::string("a destroyed object");
            Log::Error("A routine cannot start on '" + name + "': the object is inactive.");
            Finish(*state);
            return;
        }
        // Tracked before the first stretch, so that StopHost called from inside it finds this
        // routine.
        Track(*host, state);
    }
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done() || state->stopRequested) {
        Finish(*state);
        return;
    }
    Enqueue(state);
}

void RoutineScheduler::Suspend(std::coroutine_handle<> task, Wait wait) {
    auto state = std::make_shared<RoutineState>();
    state->task = task;
    state->wait = detail::Began(std::move(wait));
    if (state->wait.kind == WaitKind::Child) state->wait.child->waiters.push_back(state);
    Enqueue(std::move(state));
}

// The size test holds for powers of two (16 & 15 is 0, but 12 & 11 is 8), so pruning is tried at
// 8, 16, 32 and so on.
void RoutineScheduler::Track(const Behaviour& host, const StatePtr& state) {
    auto& routines = host.routines_;
    // Pruned whenever the list doubles, so a host that starts many short routines stays small.
    if (routines.size() >= 8 && (routines.size() & (routines.size() - 1)) == 0)
        std::erase_if(routines, [](const StatePtr& r) { return r->finished; });
    routines.push_back(state);
}

void RoutineScheduler::Enqueue(StatePtr state) {
    Queue queue = kFrameQueue;
    switch (state->wait.kind) {
        case WaitKind::FixedUpdate:
            queue = kFixedQueue;
            break;
        case WaitKind::EndOfFrame:
            queue = kEndQueue;
            break;
        case WaitKind::Child:
            // No phase resumes from this queue. Its entry keeps a parked task's state alive, as
            // waiters holds weak pointers, and lets Clear and Count find it.
            queue = kChildQueue;
            break;
        default:
            break;
    }
    // Read before the entry is built, because its first initialiser moves state away.
    const unsigned queued = ++state->queued;
    queues_[queue].push_back(Entry{std::move(state), queued});
}

void RoutineScheduler::Run(StatePtr state) {
    RoutineState& s = *state;
    if (s.finished) return;
    if (s.stopRequested || HostGone(s)) {
        Finish(s);
        return;
    }
    if (s.task) {
        // Parked tasks resume once; a task that waits again parks anew.
        s.finished = true;
        std::exchange(s.task, {}).resume();
        return;
    }
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() || s.stopRequested) {
        Finish(s);
        return;
    }
    Enqueue(std::move(state));
}

// The finished flag is set first, since destroying the frame runs destructors that may stop this
// routine again. The caller must hold a StatePtr: the promise in the frame owns one too, and
// without another the state would vanish midway.
void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    StatePtr nested = state.wait.kind == WaitKind::Child && state.wait.nested ? state.wait.child : nullptr;
    if (state.handle) std::exchange(state.handle, {}).destroy();
    if (state.task) std::exchange(state.task, {}).destroy();
    if (nested) Stop(*nested);
    auto waiters = std::move(state.waiters);
    for (auto& weak : waiters) {
        StatePtr waiter = weak.lock();
        // A waiter may have ended or gone on to another wait since it registered; only one still
        // waiting on this state is resumed.
        if (!waiter || waiter->finished || waiter->wait.kind != WaitKind::Child ||
            waiter->wait.child.get() != &state)
            continue;
        waiter->wait = {};
        Run(std::move(waiter));
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    // A frame must not be destroyed while it executes; Begin or Run finishes it once it suspends.
    if (state.running) {
        state.stopRequested = true;  // the current stretch runs on to its next wait
        return;
    }
    Get().Finish(state);
}

bool RoutineScheduler::Ready(RoutineState& state, const Now& now) {
    const Wait& wait = state.wait;
    switch (wait.kind) {
        case WaitKind::EndOfFrame:
        case WaitKind::FixedUpdate:
            return true;  // their queues are walked only in their phase
        case WaitKind::None:
        case WaitKind::Child:
            return false;
        default:
            break;
    }
    // Even a wait of zero seconds, or a predicate that is already true, lasts until a later frame.
    if (now.frame <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::Seconds:
            // With a deadline of 1.3, a clock at 1.2999999 already counts as due, since the
            // tolerance lifts it to 1.3000009.
            return now.time + kTimeTolerance >= wait.until;
        case WaitKind::Realtime:
            return now.unscaledTime + kTimeTolerance >= wait.until;
        case WaitKind::Predicate:
            break;
        default:
            return true;
    }
    try {
        return wait.predicate();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Exception in a routine's wait: ") + e.what());
    } catch (...) {
        Log::Exception("Exception in a routine's wait");
    }
    // A predicate that throws ends its routine; ResumeQueue then sees the finished flag and drops
    // the entry.
    Finish(state);
    return false;
}

// Entries that keep waiting are shifted to the front in order. With A, B and C queued and only B
// ready, C moves to slot 1, the vector shrinks to two, and B, if it waits in this queue again,
// joins behind: A, C, B.
void RoutineScheduler::ResumeQueue(Queue queue) {
    // Waits that begin during the walk go to a fresh vector and join after the ones still waiting.
    std::vector<Entry> current = std::exchange(queues_[queue], std::move(spare_));
    spare_.clear();
    const Now now{Time::frameCount(), Time::timeAsDouble(), Time::unscaledTimeAsDouble()};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < current.size(); ++i) {
        Entry& entry = current[i];
        if (!Current(entry)) continue;
        // Tested before Ready, so that the predicate of a routine whose host is gone is not
        // called.
        if (HostGone(*entry.state)) {
            Finish(*entry.state);
            continue;
        }
        if (!Ready(*entry.state, now)) {
            if (entry.state->finished) continue;
            if (kept != i) current[kept] = std::move(entry);
            ++kept;
            continue;
        }
        Run(std::move(entry.state));
    }
    current.resize(kept);
    auto& arrived = queues_[queue];
    current.insert(current.end(), std::make_move_iterator(arrived.begin()),
                   std::make_move_iterator(arrived.end()));
    arrived.clear();
    spare_ = std::exchange(arrived, std::move(current));
}

void RoutineScheduler::PruneChildQueue() {
    auto& queue = queues_[kChildQueue];
    if (queue.size() < childQueuePruneAt_) return;
    std::erase_if(queue, [](const Entry& e) { return !Current(e); });
    // Doubling keeps pruning rare: 50 entries left set the next threshold to 100, while 10 left
    // set it to 64.
    childQueuePruneAt_ = std::max<std::size_t>(64, 2 * queue.size());
}

void RoutineScheduler::ResumeFrame() {
    ResumeQueue(kFrameQueue);
    PruneChildQueue();
}
void RoutineScheduler::ResumeFixedUpdate() {
    ResumeQueue(kFixedQueue);
}
void RoutineScheduler::ResumeEndOfFrame() {
    ResumeQueue(kEndQueue);
}

void RoutineScheduler::StopHost(const Behaviour* host) {
    if (!host || host->routines_.empty()) return;
    // Taken out of the host first, because destructors run by Finish may start routines and so
    // change the host's list during the loop.
    auto routines = std::exchange(host->routines_, {});
    // All are marked first, so that a parent waiting on a sibling does not resume while they stop.
    for (auto& r : routines) r->stopRequested = true;
    for (auto& r : routines)
        if (!r->running) Finish(*r);
}

void RoutineScheduler::Clear() {
    // Destroying frames runs their destructors, which might start more; go round until nothing waits.
    for (;;) {
        std::vector<StatePtr> waiting;
        for (auto& queue : queues_) {
            for (auto& entry : queue)
                if (Current(entry)) waiting.push_back(std::move(entry.state));
            queue.clear();
        }
        if (waiting.empty()) return;
        // As in StopHost, a marked waiter ends instead of resuming when the routine it waits for
        // is finished.
        for (auto& s : waiting) s->stopRequested = true;
        for (auto& s : waiting)
            if (!s->running) Finish(*s);
    }
}

std::size_t RoutineScheduler::Count() const {
    std::size_t count = 0;
    for (const auto& queue : queues_)
        for (const auto& entry : queue) count += Current(entry) ? 1 : 0;
    return count;
}

}  // namespace platform
