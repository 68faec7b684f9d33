#include "debugger/DebuggerManager.h"

#include "framework/GameFrameworkException.h"

namespace debugger {

void DebuggerManager::RegisterDebuggerWindow(const std::string& path,
                                             std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                             const std::vector<std::any>& args) {
    if (path.empty()) throw framework::GameFrameworkException("Path is invalid.");
    if (!debuggerWindow) throw framework::GameFrameworkException("Debugger window is invalid.");
    m_DebuggerWindowRoot.RegisterDebuggerWindow(path, debuggerWindow);
    debuggerWindow->Initialize(args);
}

bool DebuggerManager::UnregisterDebuggerWindow(const std::string& path) {
    return m_DebuggerWindowRoot.UnregisterDebuggerWindow(path);
}

std::shared_ptr<IDebuggerWindow> DebuggerManager::GetDebuggerWindow(const std::string& path) const {
    return m_DebuggerWindowRoot.GetDebuggerWindow(path);
}

bool DebuggerManager::SelectDebuggerWindow(const std::string& path) {
    return m_DebuggerWindowRoot.SelectDebuggerWindow(path);
}

void DebuggerManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_ActiveWindow) m_DebuggerWindowRoot.OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerManager::Shutdown() {
    m_ActiveWindow = false;
    m_DebuggerWindowRoot.Shutdown();
}

}  // namespace debugger
