/*
 * Holds a ball's centre and radius and describes them as a ColliderShape on request. Both setters
 * store the value first and then call Changed, even for an equal value; shape() reads the fields
 * afresh at each call.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/ComponentRegistry.h"

namespace platform {
namespace {

// The fields go through the setters, so a value set by name also reaches Changed.
[[maybe_unused]] const bool registered = RegisterComponent<SphereCollider, Collider>(
    "Platform.SphereCollider", {PropertyField<glm::vec3, SphereCollider>(
                                    "center", [](const SphereCollider& c) { return c.center(); },
                                    [](SphereCollider& c, const glm::vec3& v) { c.SetCenter(v); }),
                                PropertyField<float, SphereCollider>(
                                    "radius", [](const SphereCollider& c) { return c.radius(); },
                                    [](SphereCollider& c, float r) { c.SetRadius(r); })});

}  // namespace

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Changed();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Changed();
}

// Never empty: centre and radius are passed on as set, with no scale applied here.
std::optional<ColliderShape> SphereCollider::shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

}  // namespace platform
