/*
 * Answers gyroscope queries from the simulated device's settings, gated by one process-wide
 * switch. Every reading passes through that switch first, so settings are not consulted while it
 * is off.
 */
#include "platform/Gyroscope.h"

#include "platform/android/Device.h"

namespace platform {
namespace {

bool& Enabled() {
    static bool enabled = false;
    return enabled;
}

glm::vec3 Reading(const char* key) {
    return Enabled() ? android::Device::Get().settings().Vector("gyroscope", key) : glm::vec3(0.0f);
}

}  // namespace

bool Gyroscope::enabled() {
    return Enabled();
}

void Gyroscope::SetEnabled(bool enabled) {
    Enabled() = enabled;
}

float Gyroscope::updateInterval() {
    return Enabled()
               ? static_cast<float>(android::Device::Get().settings().Seconds("gyroscope", "updateInterval"))
               : 0.0f;
}

glm::quat Gyroscope::attitude() {
    // The setting holds Euler angles in degrees, while glm's quaternion constructor takes radians.
    // While off, zero angles give the identity rotation.
    return glm::quat(glm::radians(Reading("attitude")));
}

glm::vec3 Gyroscope::gravity() {
    return Reading("gravity");
}

glm::vec3 Gyroscope::rotationRate() {
    return Reading("rotationRate");
}

glm::vec3 Gyroscope::rotationRateUnbiased() {
    return Reading("rotationRateUnbiased");
}

glm::vec3 Gyroscope::userAcceleration() {
    return Reading("userAcceleration");
}

}  // namespace platform
