#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A cylinder with round ends, `height` long in all along the axis `direction` (0 x, 1 y, 2 z); a height
// below twice the radius makes a ball.
class CapsuleCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int direction);

    std::optional<ColliderShape> shape() const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace platform
