#pragma once

namespace platform::android {

class Device;

// The publisher's analytics: keyed events, durations, once-only events, JSON events and video funnel tracks.
// The device only receives them; the call log is where they can be read.
class AnalyticsService {
public:
    explicit AnalyticsService(Device& device);
};

}  // namespace platform::android
