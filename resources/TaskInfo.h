/*
 * Holds a task's number, priority, status and description as values taken when it is built, so
 * later changes to the task, even clearing it, do not show here.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "resources/TaskStatus.h"

namespace resources {

// A read-only snapshot of one task of a pool.
class TaskInfo {
public:
    TaskInfo(int serialId, int priority, TaskStatus status, std::optional<std::string> description)
        : serialId_(serialId), priority_(priority), status_(status), description_(std::move(description)) {}

    int SerialId() const { return serialId_; }
    int Priority() const { return priority_; }
    TaskStatus Status() const { return status_; }
    // The reference is valid only while this object lives.
    const std::optional<std::string>& Description() const { return description_; }

private:
    int serialId_;
    int priority_;
    TaskStatus status_;
    std::optional<std::string> description_;
};

}  // namespace resources
