#pragma once

#include <glm/vec2.hpp>

namespace platform {

// The settings of the 2D physics, which the game only reads: its gravity.
class Physics2D {
public:
    static constexpr glm::vec2 gravity{0.0f, -9.81f};
};

}  // namespace platform
