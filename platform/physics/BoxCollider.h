#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box of the given size around the centre, in the object's space.
class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    std::optional<ColliderShape> shape() const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace platform
