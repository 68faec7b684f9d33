/*
 * Shows the compass and lets the page switch it. The base class draws the controls before it reads
 * the rows, so a press is passed on first.
 */
#include "debugger/InputCompassInformationWindow.h"

#include "debugger/InformationText.h"
#include "platform/Compass.h"

namespace debugger {

using platform::Compass;
using T = InformationText;

void InputCompassInformationWindow::DrawControls() {
    const int pressed = DrawEnableButtons();
    // 0 means no button was pressed and must be skipped: passed on as pressed > 0, it would switch
    // the compass off at every idle draw.
    if (pressed != 0) Compass::SetEnabled(pressed > 0);
}

std::vector<InformationRow> InputCompassInformationWindow::Rows() const {
    std::vector<InformationRow> rows{{"Enabled", T::Bool(Compass::enabled())}};
    // While off, the page ends after this one row.
    if (!Compass::enabled()) return rows;
    rows.insert(rows.end(), {
                                {"Heading Accuracy", T::Float(Compass::headingAccuracy())},
                                {"Magnetic Heading", T::Float(Compass::magneticHeading())},
                                {"Raw Vector", T::Vector(Compass::rawVector())},
                                {"Timestamp", T::Float(Compass::timestamp())},
                                {"True Heading", T::Float(Compass::trueHeading())},
                            });
    return rows;
}

}  // namespace debugger
