/*
 * Answers compass queries from the device settings, behind one process-wide switch that each
 * reading checks first.
 */
#include "platform/Compass.h"

#include "platform/DateTime.h"
#include "platform/android/Device.h"

namespace platform {
namespace {

bool& Enabled() {
    static bool enabled = false;
    return enabled;
}

// While the compass is off the settings are not consulted. A 0 can thus mean "off" or a true zero;
// enabled() tells them apart.
float Reading(const char* key) {
    return Enabled() ? static_cast<float>(android::Device::Get().settings().Seconds("compass", key)) : 0.0f;
}

}  // namespace

bool Compass::enabled() {
    return Enabled();
}

void Compass::SetEnabled(bool enabled) {
    Enabled() = enabled;
}

float Compass::headingAccuracy() {
    return Reading("headingAccuracy");
}

float Compass::magneticHeading() {
    return Reading("magneticHeading");
}

float Compass::trueHeading() {
    return Reading("trueHeading");
}

glm::vec3 Compass::rawVector() {
    return Enabled() ? android::Device::Get().settings().Vector("compass", "rawVector") : glm::vec3(0.0f);
}

double Compass::timestamp() {
    // The time of the call, not of a stored reading; dividing as a double keeps the milliseconds,
    // so 1500 becomes 1.5.
    return Enabled() ? static_cast<double>(DateTime::Now().milliseconds()) / 1000.0 : 0.0;
}

}  // namespace platform
