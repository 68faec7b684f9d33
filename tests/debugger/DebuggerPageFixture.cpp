/*
 * Show keeps the page in a member and hands the GUI a draw callback that calls the page's OnDraw
 * inside a window, which stays empty when the page is null.
 */
#include "tests/debugger/DebuggerPageFixture.h"

#include "platform/gui/Gui.h"

namespace debuggertest {

void DebuggerPageFixture::Show(std::shared_ptr<debugger::IDebuggerWindow> page) {
    shown = std::move(page);
    Draw([this] {
        platform::gui::Window(
            0, kWindow,
            [this](int) {
                if (shown) shown->OnDraw();
            },
            "Debugger");
    });
}

}  // namespace debuggertest
