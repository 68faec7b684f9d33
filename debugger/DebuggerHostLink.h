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
    DebuggerHostLink() : handle_(std::make_shared<DebuggerHostLink*>(this)) {}
    virtual ~DebuggerHostLink() = default;
    DebuggerHostLink(const DebuggerHostLink&) = delete;
    DebuggerHostLink& operator=(const DebuggerHostLink&) = delete;

    virtual void RegisterDebuggerWindow(const std::string& path,
                                        std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                        const std::vector<std::any>& args) = 0;
    virtual bool UnregisterDebuggerWindow(const std::string& path) = 0;

    // The live host, or none; a host that is gone is never answered.
    static DebuggerHostLink* Live();
    static void SetLive(DebuggerHostLink* host);

private:
    // Owned by the host, watched by the link: it goes with the host.
    std::shared_ptr<DebuggerHostLink*> handle_;
    static std::weak_ptr<DebuggerHostLink*> live_;
};

}  // namespace debugger
