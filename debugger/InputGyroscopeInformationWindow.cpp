/*
 * Shows the gyroscope and lets the page switch it, with the controls handled before the rows are
 * read in the same draw.
 */
#include "debugger/InputGyroscopeInformationWindow.h"

#include <glm/gtc/quaternion.hpp>

#include "debugger/InformationText.h"
#include "platform/Gyroscope.h"

namespace debugger {

using platform::Gyroscope;
using T = InformationText;

void InputGyroscopeInformationWindow::DrawControls() {
    const int pressed = DrawEnableButtons();
    // The test for 0 keeps a draw without a press from switching the gyroscope off.
    if (pressed != 0) Gyroscope::SetEnabled(pressed > 0);
}

std::vector<InformationRow> InputGyroscopeInformationWindow::Rows() const {
    std::vector<InformationRow> rows{{"Enabled", T::Bool(Gyroscope::enabled())}};
    if (!Gyroscope::enabled()) return rows;
    // The attitude is a quaternion; glm gives its Euler angles in radians, so they are converted
    // to degrees and a quarter turn shows as 90.0, not 1.6.
    rows.insert(rows.end(),
                {
                    {"Update Interval", T::Float(Gyroscope::updateInterval())},
                    {"Attitude", T::Vector(glm::degrees(glm::eulerAngles(Gyroscope::attitude())))},
                    {"Gravity", T::Vector(Gyroscope::gravity())},
                    {"Rotation Rate", T::Vector(Gyroscope::rotationRate())},
                    {"Rotation Rate Unbiased", T::Vector(Gyroscope::rotationRateUnbiased())},
                    {"User Acceleration", T::Vector(Gyroscope::userAcceleration())},
                });
    return rows;
}

}  // namespace debugger
