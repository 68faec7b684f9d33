#pragma once

#include <memory>

#include "debugger/IDebuggerWindow.h"
#include "platform/Rect.h"
#include "tests/platform/gui/GuiFixture.h"

namespace debuggertest {

// A headless GUI world that draws one debugger page every frame in a window at the top-left corner, as the
// host draws the selected page under its tabs. The page's first control starts at about (8, 32).
class DebuggerPageFixture : public guitest::GuiFixture {
protected:
    static constexpr platform::Rect kWindow{0.0f, 0.0f, 700.0f, 600.0f};

    void Show(std::shared_ptr<debugger::IDebuggerWindow> page);
    void Click(glm::vec2 at) {
        Press(at);
        Release();
    }

    std::shared_ptr<debugger::IDebuggerWindow> shown;
};

}  // namespace debuggertest
