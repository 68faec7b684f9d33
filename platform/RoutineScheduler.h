#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace platform {

// Keeps the waiting routines and the parked tasks and resumes each at the frame phase its wait names. Each
// phase walks only its own queue, in the order the waits began; a routine that waits again joins the back.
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
    // Stops every routine and drops every parked task (a fresh world).
    void Clear();
    // Routines and tasks waiting now.
    std::size_t Count() const;

    static void Stop(detail::RoutineState& state);

private:
    using StatePtr = std::shared_ptr<detail::RoutineState>;
    struct Entry {
        StatePtr state;
        unsigned queued;  // matches state->queued while the entry is current
    };
    enum Queue { kFrameQueue, kFixedQueue, kEndQueue, kChildQueue, kQueueCount };
    // What a frame wait compares against, read once per phase.
    struct Now {
        std::int64_t frame;
        double time;
        double unscaledTime;
    };

    static bool Current(const Entry& entry) {
        return entry.queued == entry.state->queued && !entry.state->finished;
    }
    bool Ready(detail::RoutineState& state, const Now& now);
    void ResumeQueue(Queue queue);
    void Enqueue(StatePtr state);
    // One stretch of a routine, or the resumption of a parked task.
    void Run(StatePtr state);
    void Finish(detail::RoutineState& state);
    void Track(const Behaviour& host, const StatePtr& state);
    void PruneChildQueue();

    std::array<std::vector<Entry>, kQueueCount> queues_;
    std::vector<Entry> spare_;  // capacity kept between phases
    std::size_t childQueuePruneAt_ = 64;
};

}  // namespace platform
