#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
struct FieldAccessor;
}

namespace debugger {

// A ballistic test of a test scene: the object flies from the battle's start point to the enemy target in
// `time` seconds under the gravity `g`, moved by hand every physics step.
class TestSpeed : public platform::Behaviour {
public:
    float time = 3.0f;
    float g = -10.0f;
    platform::Ref<platform::Transform> pointA;
    platform::Ref<platform::Transform> pointB;
    glm::vec3 speed{0.0f};
    glm::vec3 Gravity{0.0f};
    float dTime = 0.0f;

    // Takes both points from the battle controller and works out the launch speed; without both points
    // it stays where it is.
    void Start() override;
    void FixedUpdate() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();
};

}  // namespace debugger
