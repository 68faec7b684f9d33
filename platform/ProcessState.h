#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/RecordMacros.h"

namespace platform {

// Process-wide state (singletons, caches, switches, installed hooks) that a new process starts without. Each
// holder registers how to bring its state back next to its definition, so that one call returns the whole
// process to its start and no holder can be forgotten; tests make that call between cases.
class ProcessState {
public:
    using Reset = std::function<void()>;

    // Registers a holder's reset under a name for diagnostics; answers true, so that the registration can
    // initialise a constant next to the holder's definition.
    static bool Register(std::string name, Reset reset);
    // Runs every registered reset once, in registration order. A reset that registers another one does not
    // run the new one in this pass.
    static void ResetAll();
    // The registered names, in registration order.
    static std::vector<std::string> Names();
};

}  // namespace platform

// Registers the reset of a holder's process-wide state next to its definition:
// QUELLMOOR_PROCESS_STATE(GlobalData, [] { GlobalData::Reset(); });
#define QUELLMOOR_PROCESS_STATE(Name, ...)                                                  \
    [[maybe_unused]] static const bool QUELLMOOR_PP_CAT(quellmoorProcessState_, __LINE__) = \
        ::platform::ProcessState::Register(#Name, __VA_ARGS__)
