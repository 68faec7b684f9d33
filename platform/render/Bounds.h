#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned box in world space, by its centre and half its size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
};

// The box around a box carried by a matrix.
inline Bounds TransformBounds(const glm::mat4& matrix, const Bounds& local) {
    Bounds result;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        const glm::vec3 corner = glm::vec3(matrix * glm::vec4(local.center + local.extents * sign, 1.0f));
        result = i == 0 ? Bounds{corner, glm::vec3(0.0f)} : result;
        result.Encapsulate(corner);
    }
    return result;
}

}  // namespace platform
