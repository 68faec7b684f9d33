#pragma once

#include <string>

namespace platform {

// Facts about the machine the game runs on, as the debugger's information pages show them: the simulated
// phone answers for the phone (its identifiers and name), the host machine for the rest (processors, memory,
// battery, the video driver).
class SystemInfo {
public:
    static std::string deviceUniqueIdentifier();
    static std::string deviceName();
    static std::string deviceModel();
    // "Handheld": the system is written for a phone.
    static std::string deviceType() { return "Handheld"; }
    static std::string processorType();
    static int processorCount();
    // Megabytes.
    static int systemMemorySize();
    static std::string operatingSystemFamily() { return "Linux"; }
    static std::string operatingSystem();
    // "Unknown", "Discharging", "Charging", "NotCharging" (plugged in without a battery) or "Full".
    static std::string batteryStatus();
    // 0 to 1, or -1 when the machine does not say.
    static float batteryLevel();
    // The simulated phone's package name.
    static std::string applicationIdentifier();
    // "ReachableViaLocalAreaNetwork" on the phone's Wi-Fi, else "ReachableViaCarrierDataNetwork", or
    // "NotReachable" when the phone says it is offline.
    static std::string internetReachability();
    // Running without a display.
    static bool isBatchMode();
    // The video driver drawing the window ("x11", "wayland"), or "offscreen" without a display.
    static std::string graphicsDeviceName();
};

}  // namespace platform
