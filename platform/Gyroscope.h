#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

// The phone's gyroscope, answered by the simulated phone's "gyroscope" settings. Off until enabled; its
// readings are zero while it is off. Main thread only.
class Gyroscope {
public:
    static bool enabled();
    static void SetEnabled(bool enabled);
    // Seconds between readings.
    static float updateInterval();
    static glm::quat attitude();
    static glm::vec3 gravity();
    static glm::vec3 rotationRate();
    static glm::vec3 rotationRateUnbiased();
    static glm::vec3 userAcceleration();
};

}  // namespace platform
