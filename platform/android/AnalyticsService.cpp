/*
 * Registers the analytics calls as actions on the device. It keeps no state and no reference to
 * the device, so all its work is done once the constructor returns.
 */
#include "platform/android/AnalyticsService.h"

#include <cstdint>
#include <string>

#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {

AnalyticsService::AnalyticsService(Device& device) {
    const char* const b = kBaseActivityHelper;
    for (const char* name : {"onEvent", "onEventOnlyOnce"}) {
        // Each name is defined once per parameter list, because the game calls it both with and
        // without the trailing count; the two loops together make eight definitions.
        device.DefineAction<void(std::string, std::string)>(b, name);
        device.DefineAction<void(std::string, std::string, std::int32_t)>(b, name);
    }
    device.DefineAction<void(std::string, std::int32_t)>(b, "onEventDuration");
    device.DefineAction<void(std::string, std::string, std::int32_t)>(b, "onEventDuration");
    for (const char* name : {"onNewEvent", "onNewEventOnlyOnce"}) {
        device.DefineAction<void(std::string)>(b, name);
        device.DefineAction<void(std::string, std::string)>(b, name);
    }
    // These three belong to other Java classes than the events above, so the class constant
    // changes with them.
    device.DefineAction<void(std::int32_t)>(kAdsManagerTemplate, "trackVideoStatic");
    device.DefineAction<void()>(kGameActHelper, "onEventHomeApp");
    device.DefineAction<void(std::string, bool)>(kGameActHelper, "setUserProperty");
}

}  // namespace platform::android
