#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debugger/IDebuggerWindow.h"

namespace debugger {

// A debugger window that holds windows, addressed by paths of names separated by '/'.
class IDebuggerWindowGroup : public IDebuggerWindow {
public:
    // The number of direct children.
    virtual int DebuggerWindowCount() const = 0;
    // The selected child's index; writing does not check the value.
    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    // The child at the selected index, or none when the index does not name a child.
    virtual std::shared_ptr<IDebuggerWindow> SelectedWindow() const = 0;
    // The children's names, in list order.
    virtual std::vector<std::string> GetDebuggerWindowNames() const = 0;
    // The window at a path relative to this group, or none.
    virtual std::shared_ptr<IDebuggerWindow> GetDebuggerWindow(const std::string& path) const = 0;
    // Adds a window at a path relative to this group; throws framework::GameFrameworkException.
    virtual void RegisterDebuggerWindow(const std::string& path,
                                        std::shared_ptr<IDebuggerWindow> debuggerWindow) = 0;
};

}  // namespace debugger
