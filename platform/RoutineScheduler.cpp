#include "platform/RoutineScheduler.h"

#include "platform/Behaviour.h"
#include "platform/Time.h"

namespace platform {

using detail::RoutineState;
using detail::Wait;
using detail::WaitKind;

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

void RoutineScheduler::Begin(const std::shared_ptr<RoutineState>& state) {
    if (Run(*state)) return;
    entries_.push_back(Entry{state, {}, {}, false});
}

void RoutineScheduler::Suspend(std::coroutine_handle<> task, Wait wait) {
    entries_.push_back(Entry{nullptr, task, detail::Began(std::move(wait)), false});
}

bool RoutineScheduler::Run(RoutineState& state) {
    if (state.finished) return true;
    if (state.stopRequested || (state.hosted && !state.host)) {
        Finish(state);
        return true;
    }
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done() || state.stopRequested) {
        Finish(state);
        return true;
    }
    return false;
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    if (state.handle) state.handle.destroy();
    state.handle = {};
    auto parent = state.parent.lock();
    if (parent && !parent->finished && parent->wait.kind == WaitKind::Child && parent->wait.child.get() == &state) {
        parent->wait = {};
        Get().Run(*parent);
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.running) {
        state.stopRequested = true;  // the current stretch runs on to its next wait
        return;
    }
    Get().Finish(state);
}

bool RoutineScheduler::Ready(const Entry& entry, WaitKind phase, int frame) const {
    const Wait& wait = WaitOf(entry);
    switch (wait.kind) {
        case WaitKind::EndOfFrame:
        case WaitKind::FixedUpdate: return phase == wait.kind;
        case WaitKind::Child: return false;
        default: break;
    }
    if (phase != WaitKind::NextFrame || frame <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::Seconds: return Time::timeAsDouble() >= wait.until;
        case WaitKind::Realtime: return Time::unscaledTimeAsDouble() >= wait.until;
        case WaitKind::Predicate: return wait.predicate();
        default: return true;
    }
}

void RoutineScheduler::ResumePhase(WaitKind phase) {
    ++resumeDepth_;
    const int frame = Time::frameCount();
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        if (auto routine = entries_[i].routine) {
            if (routine->finished) continue;
            if (routine->hosted && !routine->host) {
                Finish(*routine);
                continue;
            }
            if (Ready(entries_[i], phase, frame)) Run(*routine);
            continue;
        }
        if (!Ready(entries_[i], phase, frame)) continue;
        entries_[i].removed = true;
        auto task = entries_[i].task;
        task.resume();
    }
    if (--resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.routine && e.routine->finished); });
}

void RoutineScheduler::ResumeFrame() { ResumePhase(WaitKind::NextFrame); }
void RoutineScheduler::ResumeFixedUpdate() { ResumePhase(WaitKind::FixedUpdate); }
void RoutineScheduler::ResumeEndOfFrame() { ResumePhase(WaitKind::EndOfFrame); }

void RoutineScheduler::StopHost(const Behaviour* host) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto routine = entries_[i].routine;
        if (routine && routine->hosted && routine->host.get() == host) Stop(*routine);
    }
}

void RoutineScheduler::Clear() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries) {
        if (e.routine) Finish(*e.routine);
        else if (!e.removed) e.task.destroy();
    }
}

}  // namespace platform
