/*
 * Turns a collider's description and a scale into a new Bullet shape owned by the caller.
 * UsableScale is the test for scales large enough to build with, and BuildShape does not repeat
 * it.
 */
#include "platform/physics/detail/ShapeFactory.h"

#include <algorithm>

#include "platform/physics/detail/BulletConvert.h"

namespace platform::detail {
namespace {

constexpr float kSmallest = 1e-6f;

// The two axes across the capsule's own.
float LargestAcross(const glm::vec3& v, int axis) {
    return std::max(v[(axis + 1) % 3], v[(axis + 2) % 3]);
}

std::unique_ptr<btCollisionShape> BuildCapsule(const ColliderShape& shape, const glm::vec3& scale) {
    // A direction outside 0 to 2 is pulled to the nearest axis, since it indexes the scale below.
    const int axis = std::clamp(shape.direction, 0, 2);
    const float radius = std::abs(shape.radius) * LargestAcross(scale, axis);
    // Bullet's capsule length leaves out the round ends: height 2 with radius 0.5 at scale 1 gives
    // 2 - 1 = 1. At height 1 nothing is left between the ends, so a sphere is built.
    const float length = std::abs(shape.height) * scale[axis] - 2.0f * radius;
    if (length <= kSmallest) return std::make_unique<btSphereShape>(radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
    return std::make_unique<btCapsuleShape>(radius, length);
}

}  // namespace

bool UsableScale(const glm::vec3& scale) {
    return scale.x > kSmallest && scale.y > kSmallest && scale.z > kSmallest;
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, const glm::vec3& scale) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            // Bullet takes half extents, hence the 0.5.
            return std::make_unique<btBoxShape>(ToBullet(glm::abs(shape.size) * scale * 0.5f));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::abs(shape.radius) *
                                                   std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Kind::Capsule:
            return BuildCapsule(shape, scale);
    }
    return nullptr;
}

}  // namespace platform::detail
