#pragma once

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"

namespace game {

// A decoration that spins about the vertical axis at kDegreesPerSecond.
class Rotate : public platform::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    glm::vec3 angle{0.0f};

    void Start() override;
    void Update() override;
};

}  // namespace game
