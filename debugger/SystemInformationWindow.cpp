#include "debugger/SystemInformationWindow.h"

#include <cmath>

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/SystemInfo.h"

namespace debugger {

using framework::Utility::Text;
using platform::SystemInfo;
using T = InformationText;

std::string SystemInformationWindow::BatteryLevelText(float level) {
    if (level < 0.0f) return "Unavailable";
    return std::to_string(static_cast<long long>(std::lround(level * 100.0f))) + "%";
}

std::vector<InformationRow> SystemInformationWindow::Rows() const {
    return {
        {"Device Unique ID", SystemInfo::deviceUniqueIdentifier()},
        {"Device Name", SystemInfo::deviceName()},
        {"Device Type", SystemInfo::deviceType()},
        {"Device Model", SystemInfo::deviceModel()},
        {"Processor Type", SystemInfo::processorType()},
        {"Processor Count", T::Int(SystemInfo::processorCount())},
        // The machine does not tell its clock rate: 0, as the engine answers when it does not know.
        {"Processor Frequency", Text::Format("{0} MHz", 0)},
        {"System Memory Size", Text::Format("{0} MB", SystemInfo::systemMemorySize())},
        {"Operating System Family", SystemInfo::operatingSystemFamily()},
        {"Operating System", SystemInfo::operatingSystem()},
        {"Battery Status", SystemInfo::batteryStatus()},
        {"Battery Level", BatteryLevelText(SystemInfo::batteryLevel())},
        // The simulated phone plays sound and answers the location service and the motion sensors; it
        // has no vibrator.
        {"Supports Audio", T::Bool(true)},
        {"Supports Location Service", T::Bool(true)},
        {"Supports Accelerometer", T::Bool(true)},
        {"Supports Gyroscope", T::Bool(true)},
        {"Supports Vibration", T::Bool(false)},
    };
}

}  // namespace debugger
