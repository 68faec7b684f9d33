#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/GameFrameworkEventArgs.h"

namespace resources {

// A unit of work for a task pool: its number, its priority (larger runs earlier) and whether its agent has
// ended it. A cleared task is not used again.
class TaskBase {
public:
    using ResultCallBackType = std::function<void(int code, const framework::GameFrameworkEventArgs& args)>;

    virtual ~TaskBase() = default;

    int SerialId() const { return serialId_; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    bool Done() const { return done_; }
    void SetDone(bool done) { done_ = done; }
    const ResultCallBackType& ResultCallBack() const { return resultCallBack_; }

    // What the task works on, for inspection; none in the base class.
    virtual std::optional<std::string> Description() const { return std::nullopt; }
    virtual void Clear();

    void Initialize(int serialId, int priority, ResultCallBackType resultCallBack);

private:
    int serialId_ = 0;
    int priority_ = 0;
    bool done_ = false;
    ResultCallBackType resultCallBack_;
};

}  // namespace resources
