#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace platform::detail {

struct BodyState;

// What a Bullet object's user pointer leads to: a body, or a collider standing on its own (a static collider
// or any trigger).
struct PhysicsEntry {
    enum class Kind { Body, Collider };
    explicit PhysicsEntry(Kind k) : kind(k) {}
    Kind kind;
};

// Where a collider takes part: nowhere, on its own, or as a part of its body's shape.
enum class ColliderRole { None, Standalone, Part };

struct ColliderState : PhysicsEntry {
    explicit ColliderState(Collider& c) : PhysicsEntry(Kind::Collider), collider(&c) {}

    Collider* collider;
    std::unique_ptr<btCollisionShape> shape;    // built for `scale`; its user pointer is this state
    std::unique_ptr<btCollisionObject> object;  // used while it stands on its own
    ColliderRole role = ColliderRole::None;
    BodyState* attached = nullptr;  // the nearest body on its object or above
    BodyState* body = nullptr;      // the body it takes part with (a trigger only follows it)
    bool inWorld = false;
    bool trigger = false;
    int layer = 0;
    unsigned version = ~0u;   // of its transform when last looked at
    unsigned revision = ~0u;  // of the collider when its shape was built
    unsigned attachEpoch = ~0u;
    glm::vec3 scale{0.0f};
    glm::vec3 center{0.0f};  // of the shape, in the object's space before scale
};

struct BodyState : PhysicsEntry {
    explicit BodyState(Rigidbody& r) : PhysicsEntry(Kind::Body), rigidbody(&r) {}

    Rigidbody* rigidbody;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> parts;  // the compound's children, in order
    bool inWorld = false;
    bool partsChanged = true;  // the compound must be built again
    bool partsMoved = false;   // a part on another transform moved against the body
    bool awake = false;        // simulated at the start of the step
    bool kinematic = false;
    int group = 0;  // layers of its parts
    int mask = 0;   // layers its parts collide with
    unsigned version = ~0u;
    unsigned revision = ~0u;
    // Waiting for the next step: a force (over the step) and a change of velocity (at once).
    glm::vec3 force{0.0f};
    glm::vec3 velocityChange{0.0f};
};

}  // namespace platform::detail
