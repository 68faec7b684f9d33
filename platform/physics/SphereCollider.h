#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A ball around the centre; a non-uniform scale stretches its radius by the largest axis.
class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::optional<ColliderShape> shape() const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace platform
