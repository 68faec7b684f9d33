#pragma once

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Ray.h"

namespace platform {

// The points p with dot(normal, p) + distance = 0; the normal is kept at unit length.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const glm::vec3& inNormal, const glm::vec3& inPoint)
        : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}

    // Where the ray meets the plane: true with the distance along the ray when it meets it in front of its
    // origin. A ray parallel to the plane gives false and 0; one that meets it behind gives false and that
    // negative distance.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = glm::dot(ray.direction, normal);
        const float toPlane = -glm::dot(ray.origin, normal) - distance;
        if (std::abs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace platform
