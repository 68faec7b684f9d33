#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace platform {

// Keeps the waiting routines and the awaiting tasks and resumes each at the frame phase its wait names.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    // Runs a new routine's first stretch and keeps it when it waits.
    void Begin(const std::shared_ptr<detail::RoutineState>& state);
    // A task waits: it is resumed once, when the wait is over.
    void Suspend(std::coroutine_handle<> task, detail::Wait wait);

    void ResumeFrame();
    void ResumeFixedUpdate();
    void ResumeEndOfFrame();

    void StopHost(const Behaviour* host);
    void Clear();
    std::size_t Count() const { return entries_.size(); }

    static void Stop(detail::RoutineState& state);

private:
    struct Entry {
        std::shared_ptr<detail::RoutineState> routine;  // null for a task
        std::coroutine_handle<> task;
        detail::Wait taskWait;
        int sinceFrame = 0;
        bool removed = false;
    };

    bool Ready(const Entry& entry, detail::WaitKind phase, int frame) const;
    void ResumePhase(detail::WaitKind phase);
    // One stretch of a routine; true when it ended.
    bool Run(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    detail::Wait& WaitOf(Entry& entry) { return entry.routine ? entry.routine->wait : entry.taskWait; }
    const detail::Wait& WaitOf(const Entry& entry) const { return entry.routine ? entry.routine->wait : entry.taskWait; }
    void Compact();

    std::vector<Entry> entries_;
    int resumeDepth_ = 0;
};

}  // namespace platform
