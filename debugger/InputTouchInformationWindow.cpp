/*
 * Reports what the touch screen supports and joins the current touches into one text. Rows() asks
 * Touches() for that text, which in turn names each phase through PhaseName().
 */
#include "debugger/InputTouchInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/Input.h"

namespace debugger {

using platform::Input;
using T = InformationText;

namespace {

const char* PhaseName(platform::TouchPhase phase) {
    // There is no default label, so a compiler that checks enum switches can point out a phase
    // added later.
    switch (phase) {
        case platform::TouchPhase::Began:
            return "Began";
        case platform::TouchPhase::Moved:
            return "Moved";
        case platform::TouchPhase::Stationary:
            return "Stationary";
        case platform::TouchPhase::Ended:
            return "Ended";
        case platform::TouchPhase::Canceled:
            return "Canceled";
    }
    // Reached just for a value outside the named phases; it still gives the formatter a valid,
    // empty string.
    return "";
}

// Position, movement, raw position (the same: positions are not filtered), pressure (1: the screen does
// not measure it), phase.
std::string Touches() {
    std::string text;
    // With no touches the loop does not run and the text stays empty.
    for (int i = 0; i < Input::touchCount(); ++i) {
        const platform::Touch touch = Input::GetTouch(i);
        if (i > 0) text += "; ";
        // The position is passed twice to fill the raw position field. With 2D positions, a finger
        // at 10, 20 that moved by 1, 0 reads "(10.0, 20.0), (1.0, 0.0), (10.0, 20.0), 1, Moved".
        text += framework::Utility::Text::Format("{0}, {1}, {2}, {3}, {4}", T::Vector(touch.position),
                                                 T::Vector(touch.deltaPosition), T::Vector(touch.position),
                                                 1.0f, PhaseName(touch.phase));
    }
    return text;
}

}  // namespace

std::vector<InformationRow> InputTouchInformationWindow::Rows() const {
    return {
        {"Touch Supported", T::Bool(Input::touchSupported())},
        {"Touch Pressure Supported", T::Bool(false)},
        {"Stylus Touch Supported", T::Bool(false)},
        {"Simulate Mouse With Touches", T::Bool(Input::simulateMouseWithTouches())},
        {"Multi Touch Enabled", T::Bool(true)},
        {"Touch Count", T::Int(Input::touchCount())},
        {"Touches", Touches()},
    };
}

}  // namespace debugger
