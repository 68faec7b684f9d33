#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

namespace framework {

// The framework's calls up into the UI layer above it, kept in this one place. The UI layer installs its
// answers at start-up (ui/UiBridgeCalls.cpp); until then there is no curtain, no window and no UI under the
// pointer.
class UiBridge {
public:
    virtual ~UiBridge() = default;

    // The installed bridge, or the one without a UI.
    static UiBridge& Get();
    // Replaces the installed bridge; answers true, so that the installation can initialise a constant.
    static bool Install(std::unique_ptr<UiBridge> bridge);

    // The transition curtain: lowers it, then calls back (at once without a UI); whether it is down; raises
    // it.
    virtual void HideTransition(std::function<void()> over) {
        if (over) over();
    }
    virtual bool IsTransitionHidden() { return false; }
    virtual void ShowTransition() {}
    // Closes every open window at once, when the window module exists.
    virtual void CloseAllWindowsNow() {}
    // Drops the input manager's listeners of a finished game.
    virtual void ShutdownInput() {}
    // Whether a UI element that takes the pointer lies under the screen position.
    virtual bool IsPointerOverUIObject(const glm::vec2&) { return false; }
};

}  // namespace framework
