/*
 * Logs an exception that a task kept but nobody collected, and throws std::logic_error when a
 * task's result is asked for before it is done.
 */
#include "platform/Task.h"

#include <stdexcept>

#include "platform/Log.h"

namespace platform::detail {

void LogUnobservedTaskException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(std::string("Unobserved exception in task: ") + e.what());
    } catch (...) {
        Log::Exception("Unobserved exception in task");
    }
}

void ThrowTaskNotDone() {
    throw std::logic_error("The task has not finished yet.");
}

}  // namespace platform::detail
