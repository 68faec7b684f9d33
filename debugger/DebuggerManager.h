#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "debugger/DebuggerWindowGroup.h"

namespace debugger {

// The debugger's window tree and its on/off switch. The host creates it on its first frame and checks
// ActiveWindow before every call; only Update looks at the switch itself.
class DebuggerManager {
public:
    DebuggerWindowGroup& DebuggerWindowRoot() { return m_DebuggerWindowRoot; }
    bool ActiveWindow() const { return m_ActiveWindow; }
    void SetActiveWindow(bool active) { m_ActiveWindow = active; }

    // Adds the window at the path, then calls its Initialize with the arguments. Throws
    // framework::GameFrameworkException for an empty path, a missing window or a path taken; a failed
    // registration changes nothing and initialises nothing.
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                const std::vector<std::any>& args);
    bool UnregisterDebuggerWindow(const std::string& path);
    std::shared_ptr<IDebuggerWindow> GetDebuggerWindow(const std::string& path) const;
    bool SelectDebuggerWindow(const std::string& path);
    // The root's frame update, while the debugger is on.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Switches the debugger off and shuts the whole tree down.
    void Shutdown();

private:
    DebuggerWindowGroup m_DebuggerWindowRoot;
    bool m_ActiveWindow = false;
};

}  // namespace debugger
