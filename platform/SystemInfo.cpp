/*
 * Answers questions about the device from two sources: the simulated phone's settings, asked by
 * method name, and SDL for the host machine. Nothing is cached, so each call asks again.
 */
#include "platform/SystemInfo.h"

#include <SDL.h>

#include "platform/android/Device.h"

namespace platform {
namespace {

// A question the phone has no answer to gives an empty string.
std::string PhoneAnswer(const char* method) {
    return android::Device::Get().settings().Answer<android::JavaString>(method).value_or("");
}

}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    return PhoneAnswer("getDeviceId");
}

std::string SystemInfo::deviceName() {
    return PhoneAnswer("getPhoneInfo");
}

std::string SystemInfo::deviceModel() {
    return PhoneAnswer("getPhoneInfo");
}

// Decided when the program is built, not by asking the machine.
std::string SystemInfo::processorType() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "ARM64";
#else
    return "";
#endif
}

int SystemInfo::processorCount() {
    return SDL_GetCPUCount();
}

int SystemInfo::systemMemorySize() {
    return SDL_GetSystemRAM();
}

std::string SystemInfo::operatingSystem() {
    return SDL_GetPlatform();
}

std::string SystemInfo::batteryStatus() {
    // The null arguments leave out the remaining seconds and percentage.
    switch (SDL_GetPowerInfo(nullptr, nullptr)) {
        case SDL_POWERSTATE_ON_BATTERY:
            return "Discharging";
        case SDL_POWERSTATE_CHARGING:
            return "Charging";
        case SDL_POWERSTATE_NO_BATTERY:
            return "NotCharging";
        case SDL_POWERSTATE_CHARGED:
            return "Full";
        default:
            return "Unknown";
    }
}

float SystemInfo::batteryLevel() {
    // Stays negative when SDL cannot tell the charge; otherwise 75 percent becomes 0.75.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1.0f : static_cast<float>(percent) / 100.0f;
}

std::string SystemInfo::applicationIdentifier() {
    return PhoneAnswer("getPackageName");
}

std::string SystemInfo::internetReachability() {
    const auto& settings = android::Device::Get().settings();
    // A missing answer does not equal 0, so it does not count as offline.
    if (settings.Answer<std::int32_t>("getNetworkingStateStatic") == 0) return "NotReachable";
    return settings.Answer<bool>("isWifi") ? "ReachableViaLocalAreaNetwork"
                                           : "ReachableViaCarrierDataNetwork";
}

bool SystemInfo::isBatchMode() {
    // True as well before the video subsystem has been started, so the answer depends on when it
    // is asked.
    return !SDL_WasInit(SDL_INIT_VIDEO);
}

std::string SystemInfo::graphicsDeviceName() {
    // SDL may also return null here, which ends in the same fallback.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver ? driver : "offscreen";
}

}  // namespace platform
