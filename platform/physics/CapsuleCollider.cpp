/*
 * Makes the capsule known as a component with four properties and describes it to the physics as a
 * shape. The setters store their value and raise the revision, so the physics world builds the
 * shape again at its next sync and not at once; several changes before that cost one rebuild.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"

namespace platform {
namespace {

[[maybe_unused]] const bool registered = RegisterComponent<CapsuleCollider, Collider>(
    "Platform.CapsuleCollider", {PropertyField<glm::vec3, CapsuleCollider>(
                                     "center", [](const CapsuleCollider& c) { return c.center(); },
                                     [](CapsuleCollider& c, const glm::vec3& v) { c.SetCenter(v); }),
                                 PropertyField<float, CapsuleCollider>(
                                     "radius", [](const CapsuleCollider& c) { return c.radius(); },
                                     [](CapsuleCollider& c, float r) { c.SetRadius(r); }),
                                 PropertyField<float, CapsuleCollider>(
                                     "height", [](const CapsuleCollider& c) { return c.height(); },
                                     [](CapsuleCollider& c, float h) { c.SetHeight(h); }),
                                 PropertyField<int, CapsuleCollider>(
                                     "direction", [](const CapsuleCollider& c) { return c.direction(); },
                                     [](CapsuleCollider& c, int d) { c.SetDirection(d); })});

}  // namespace

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Changed();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

// Stored apart from the radius and not checked against it here, so the two can be set in either
// order.
void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Changed();
}

void CapsuleCollider::SetDirection(int direction) {
    // The axis is always 0, 1 or 2: -1 becomes 0 (x) and 5 becomes 2 (z).
    direction_ = std::clamp(direction, 0, 2);
    Changed();
}

std::optional<ColliderShape> CapsuleCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.direction = direction_;
    return shape;
}

}  // namespace platform
