#pragma once

#include <cstdint>

namespace resources {

enum class TaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2 };

// What an agent answers when it is handed a task.
enum class StartTaskStatus : std::uint8_t {
    // The task finished at once.
    Done = 0,
    // The agent is working on it.
    CanResume = 1,
    // The task cannot start now; it keeps its place in the queue.
    HasToWait = 2,
    // Starting failed.
    UnknownError = 3,
};

}  // namespace resources
