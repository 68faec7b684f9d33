#include "debugger/TimeInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/Time.h"

namespace debugger {

using platform::Time;
using T = InformationText;

std::string TimeInformationWindow::TimeScaleText(float timeScale) {
    const char* pace = timeScale <= 0.0f  ? "Pause"
                       : timeScale < 1.0f ? "Slower"
                       : timeScale > 1.0f ? "Faster"
                                          : "Normal";
    return framework::Utility::Text::Format("{0} [{1}]", timeScale, pace);
}

// The clock keeps no time since the last scene load and no separate fixed-step clocks; the fixed step is
// the same in scaled and unscaled time; there is no frame capture, and no smoothing of the frame time.
// Pages draw outside the fixed steps.
std::vector<InformationRow> TimeInformationWindow::Rows() const {
    return {
        {"Time Scale", TimeScaleText(Time::timeScale())},
        {"Realtime Since Startup", T::Float(Time::realtimeSinceStartup())},
        {"Time Since Level Load", ""},
        {"Time", T::Float(Time::time())},
        {"Fixed Time", ""},
        {"Unscaled Time", T::Float(Time::unscaledTime())},
        {"Fixed Unscaled Time", ""},
        {"Delta Time", T::Float(Time::deltaTime())},
        {"Fixed Delta Time", T::Float(Time::fixedDeltaTime())},
        {"Unscaled Delta Time", T::Float(Time::unscaledDeltaTime())},
        {"Fixed Unscaled Delta Time", T::Float(Time::fixedDeltaTime())},
        {"Smooth Delta Time", T::Float(Time::deltaTime())},
        {"Maximum Delta Time", T::Float(Time::maximumDeltaTime())},
        {"Maximum Particle Delta Time", T::Float(Time::maximumDeltaTime())},
        {"Frame Count", T::Int(Time::frameCount())},
        {"Rendered Frame Count", T::Int(Time::frameCount())},
        {"Capture Framerate", T::Int(0)},
        {"Capture Delta Time", T::Float(0.0f)},
        {"In Fixed Time Step", T::Bool(false)},
    };
}

}  // namespace debugger
