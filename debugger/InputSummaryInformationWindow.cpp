/*
 * Reads the mouse, key and typed-text state from the platform input at each call and sets it among
 * fixed values for facts that have no live source here.
 */
#include "debugger/InputSummaryInformationWindow.h"

#include "debugger/InformationText.h"
#include "platform/Input.h"

namespace debugger {

using platform::Input;
using T = InformationText;

// There is no input method editor: typed text arrives whole, with nothing being composed.
std::vector<InformationRow> InputSummaryInformationWindow::Rows() const {
    // The rows calling Input change from draw to draw; the others are constants. The list keeps
    // the same rows in the same order, and the composition cursor shows as "(0.0, 0.0)".
    return {
        {"Back Button Leaves App", T::Bool(false)},
        {"Device Orientation", "Portrait"},
        {"Mouse Present", T::Bool(Input::mousePresent())},
        {"Mouse Position", T::Vector(Input::mousePosition())},
        {"Mouse Scroll Delta", T::Vector(Input::mouseScrollDelta())},
        {"Any Key", T::Bool(Input::anyKey())},
        {"Any Key Down", T::Bool(Input::anyKeyDown())},
        {"Input String", Input::inputString()},
        {"IME Is Selected", T::Bool(false)},
        {"IME Composition Mode", "Auto"},
        {"Compensate Sensors", T::Bool(true)},
        {"Composition Cursor Position", T::Vector(glm::vec2(0.0f))},
        {"Composition String", ""},
    };
}

}  // namespace debugger
