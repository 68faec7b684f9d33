/*
 * Makes the box known as a component with its centre and size as properties, and hands both to the
 * physics as a shape; a change of either raises the revision, from which the physics world's next
 * sync sees that the shape must be built again.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/ComponentRegistry.h"

namespace platform {
namespace {

// Nothing reads the constant: initialising it does the registering.
[[maybe_unused]] const bool registered = RegisterComponent<BoxCollider, Collider>(
    "Platform.BoxCollider", {PropertyField<glm::vec3, BoxCollider>(
                                 "center", [](const BoxCollider& c) { return c.center(); },
                                 [](BoxCollider& c, const glm::vec3& v) { c.SetCenter(v); }),
                             PropertyField<glm::vec3, BoxCollider>(
                                 "size", [](const BoxCollider& c) { return c.size(); },
                                 [](BoxCollider& c, const glm::vec3& v) { c.SetSize(v); })});

}  // namespace

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Changed();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    Changed();
}

std::optional<ColliderShape> BoxCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center_;
    shape.size = size_;
    return shape;
}

}  // namespace platform
