#pragma once

#include <glm/glm.hpp>

namespace platform {

// A collider's shape in its object's space, before the object's scale: a box of the given size, a sphere
// of the given radius, or a capsule of the given radius and whole height along the axis `direction`
// (0 x, 1 y, 2 z); each around `center`.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

}  // namespace platform
