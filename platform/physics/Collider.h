#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Rigidbody;

namespace detail {
struct ColliderState;
}

// A shape that takes part in the physics while it is enabled on an active object. It belongs to the nearest
// body on its object or above it; without one it stays where its transform puts it. A trigger is passed
// through and reports entries (OnTriggerEnter); other colliders touch (OnCollisionEnter). Both reach every
// behaviour of the collider's object, and of its body's object when that is another.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void SetIsTrigger(bool trigger);
    // The body this collider belongs to, or null.
    Rigidbody* attachedRigidbody() const;

    // The shape in the object's space; none while there is nothing to collide with.
    virtual std::optional<ColliderShape> shape() const = 0;
    // Revision of everything that changes the shape or the kind of collider.
    unsigned revision() const { return revision_; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void Changed() { ++revision_; }

private:
    friend class PhysicsWorld;
    bool trigger_ = false;
    unsigned revision_ = 0;
    detail::ColliderState* state_ = nullptr;
};

}  // namespace platform
