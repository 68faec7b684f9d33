#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace platform {

// One reading of the accelerometer: the acceleration in g and the seconds it covers.
struct AccelerationEvent {
    glm::vec3 acceleration{0.0f};
    float deltaTime = 0.0f;
};

// The phone's accelerometer, answered by the simulated phone's "accelerometer" settings: a phone held
// still, read once a frame.
class Accelerometer {
public:
    static glm::vec3 acceleration();
    // The readings of the last frame: one.
    static std::vector<AccelerationEvent> events();
};

}  // namespace platform
