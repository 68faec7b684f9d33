#include "debugger/DebuggerHostLink.h"

#include "platform/ProcessState.h"

namespace debugger {

std::weak_ptr<DebuggerHostLink*> DebuggerHostLink::live_;

QUELLMOOR_PROCESS_STATE(DebuggerHostLink, [] { DebuggerHostLink::SetLive(nullptr); });

DebuggerHostLink* DebuggerHostLink::Live() {
    const auto handle = live_.lock();
    return handle ? *handle : nullptr;
}

void DebuggerHostLink::SetLive(DebuggerHostLink* host) {
    live_.reset();
    if (host) live_ = host->handle_;
}

}  // namespace debugger
