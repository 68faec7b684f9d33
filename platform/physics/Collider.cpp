/*
 * Enters the collider in the physics world on Awake and takes it out on destruction; between the
 * two the world holds a state for it, which state_ points to.
 */
#include "platform/physics/Collider.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

[[maybe_unused]] const bool registered = RegisterComponent<Collider, Behaviour>(
    "Platform.Collider", {PropertyField<bool, Collider>(
                             "isTrigger", [](const Collider& c) { return c.isTrigger(); },
                             [](Collider& c, bool trigger) { c.SetIsTrigger(trigger); })});

}  // namespace

Collider::~Collider() {
    // Does nothing after OnDestroy, whose Unregister cleared state_.
    if (state_) PhysicsWorld::Get().Unregister(*this);
}

void Collider::Awake() {
    PhysicsWorld::Get().Register(*this);
}

void Collider::OnDestroy() {
    if (state_) PhysicsWorld::Get().Unregister(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Raises no revision: the sync compares the flag itself with the last one it used.
    trigger_ = trigger;
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

}  // namespace platform
