#include "platform/Task.h"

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

}  // namespace platform::detail
