/*
 * Draws a heading and a box with one fixed "coming soon" label; it holds no state.
 */
#include "debugger/OperationsWindow.h"

#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;

void OperationsWindow::OnDrawScrollableWindow() {
    gui::Label("<b>Operations</b>");
    gui::BeginVertical({}, gui::GroupStyle::Box);
    gui::Label("<b>敬请期待</b>");
    gui::EndVertical();
}

}  // namespace debugger
