/*
 * Answers accelerometer queries from the device settings on each call; the single event pairs that
 * reading with the unscaled frame time.
 */
#include "platform/Accelerometer.h"

#include "platform/Time.h"
#include "platform/android/Device.h"

namespace platform {

glm::vec3 Accelerometer::acceleration() {
    return android::Device::Get().settings().Vector("accelerometer", "acceleration");
}

std::vector<AccelerationEvent> Accelerometer::events() {
    return {AccelerationEvent{acceleration(), Time::unscaledDeltaTime()}};
}

}  // namespace platform
