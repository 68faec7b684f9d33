#pragma once

#include <cstdint>
#include <optional>

namespace platform::android {

class Device;

// What the phone tells about the installed application and itself: package, versions, channel, screen,
// language and region, identifiers, review mode, and the publisher's online parameters.
class AppInfoService {
public:
    explicit AppInfoService(Device& device);
    void Reset();

private:
    void CountryCodeRequested();

    Device& device_;
    // Set by the game; until then the settings' answer holds.
    std::optional<std::int32_t> channelId_;
};

}  // namespace platform::android
