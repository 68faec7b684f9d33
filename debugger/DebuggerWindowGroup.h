#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debugger/IDebuggerWindowGroup.h"

namespace debugger {

// A node of the debugger's window tree: its children in registration order, names unique within it, one of
// them selected. The host draws a group as a row of tabs; as a window it passes entering, leaving and the
// frame update to its selected child and draws nothing itself.
class DebuggerWindowGroup : public IDebuggerWindowGroup {
public:
    int DebuggerWindowCount() const override;
    int SelectedIndex() const override { return m_SelectedIndex; }
    void SetSelectedIndex(int index) override { m_SelectedIndex = index; }
    std::shared_ptr<IDebuggerWindow> SelectedWindow() const override;
    std::vector<std::string> GetDebuggerWindowNames() const override { return m_DebuggerWindowNames; }
    std::shared_ptr<IDebuggerWindow> GetDebuggerWindow(const std::string& path) const override;
    void RegisterDebuggerWindow(const std::string& path,
                                std::shared_ptr<IDebuggerWindow> debuggerWindow) override;

    void Initialize(const std::vector<std::any>& args) override;
    // Shuts every child down, in list order, then forgets them.
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw() override;

    // Selects the window at the path at every level on the way; false when the path leads to no child.
    bool SelectDebuggerWindow(const std::string& path);
    // Removes the window at the path and shuts it down; false (nothing changed) when there is none.
    bool UnregisterDebuggerWindow(const std::string& path);

private:
    using Child = std::pair<std::string, std::shared_ptr<IDebuggerWindow>>;

    std::shared_ptr<IDebuggerWindow> FindChildWindow(const std::string& name) const;
    DebuggerWindowGroup* FindChildGroup(const std::string& name) const;
    bool SelectChildWindow(const std::string& name);
    void RebuildWindowNames();

    std::vector<Child> m_DebuggerWindows;
    int m_SelectedIndex = 0;
    std::vector<std::string> m_DebuggerWindowNames;
};

}  // namespace debugger
