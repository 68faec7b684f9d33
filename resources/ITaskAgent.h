#pragma once

#include <memory>

#include "resources/TaskStatus.h"

namespace resources {

// Works on one task of type T at a time, for a task pool.
template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    // Seconds spent idle in the pool's free list.
    virtual float FreeWaitTimes() const = 0;
    virtual void SetFreeWaitTimes(float seconds) = 0;
    // The current task, or none. The agent keeps the task it works on alive.
    virtual const std::shared_ptr<T>& Task() const = 0;

    virtual void Initialize() = 0;
    virtual StartTaskStatus Start(std::shared_ptr<T> task) = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Reset() = 0;
    virtual void Shutdown() = 0;
};

}  // namespace resources
