/*
 * Draws the frame shared by the information pages: a title, then a box with the controls and rows
 * that the derived class supplies.
 */
#include "debugger/InformationWindow.h"

#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;

void InformationWindow::OnDrawScrollableWindow() {
    gui::Label(Title());
    gui::BeginVertical({}, gui::GroupStyle::Box);
    // Controls come before Rows(), so the rows are read after a button press has been acted on.
    DrawControls();
    for (const InformationRow& row : Rows()) DrawItem(row.title, row.content);
    gui::EndVertical();
}

int InformationWindow::DrawEnableButtons() {
    gui::BeginHorizontal();
    const bool enable = gui::Button("Enable", {.height = 30.0f});
    const bool disable = gui::Button("Disable", {.height = 30.0f});
    gui::EndHorizontal();
    return enable ? 1 : disable ? -1 : 0;
}

}  // namespace debugger
