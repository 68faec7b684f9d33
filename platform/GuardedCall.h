#pragma once

#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/Object.h"

namespace platform {

// Runs an engine callback; one that throws is logged like the engine does, naming the object it ran on, and
// the caller goes on with the others.
template <class F>
void GuardedCall(const Object& where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()) + " (in '" + where.name() + "')");
    } catch (...) {
        Log::Exception("Unknown exception (in '" + where.name() + "')");
    }
}

}  // namespace platform
