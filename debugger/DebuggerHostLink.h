#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "debugger/IDebuggerWindow.h"

namespace debugger {

// What a page that registers itself needs of the debugger's host: registering and unregistering through it,
// which it ignores while the debugger is off. The live host sets itself here when it is created, so that
// game code reaches it without knowing it.
class DebuggerHostLink {
public:
    virtual ~DebuggerHostLink() = default;

    virtual void RegisterDebuggerWindow(const std::string& path,
                                        std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                        const std::vector<std::any>& args) = 0;
    virtual bool UnregisterDebuggerWindow(const std::string& path) = 0;

    // The live host, or none.
    static DebuggerHostLink* Live() { return live_; }
    static void SetLive(DebuggerHostLink* host) { live_ = host; }

private:
    static inline DebuggerHostLink* live_ = nullptr;
};

}  // namespace debugger
