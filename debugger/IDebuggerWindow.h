#pragma once

#include <any>
#include <vector>

namespace debugger {

// A page of the in-game debugger. The host calls these on the main thread.
class IDebuggerWindow {
public:
    virtual ~IDebuggerWindow() = default;

    // Once, right after the window is registered, with the registration's arguments.
    virtual void Initialize(const std::vector<std::any>& args) = 0;
    // When the window is unregistered or its group shuts down.
    virtual void Shutdown() = 0;
    // The window becomes, or stops being, the shown one of its group.
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    // Once a frame while the window is selected along the whole path from the root: scaled and unscaled
    // frame time in seconds.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    // Draws the window's content with platform::gui while the host shows it.
    virtual void OnDraw() = 0;
};

}  // namespace debugger
