#pragma once

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"

namespace platform {

// The scene's sun: a directional light shining along its object's forward axis. Lit meshes shade each
// triangle by the first enabled light; without one they are lit as by a light at kDefaultEuler.
class Light : public Behaviour {
public:
    static constexpr glm::vec3 kDefaultEuler{50.0f, -30.0f, 0.0f};

    // The unit direction from the surfaces towards the light that lit meshes use now.
    static glm::vec3 TowardsLight();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
