/*
 * Keeps a body's settings, speeds and pushes, in two places depending on state_. While state_ is
 * null, speeds rest in the component's own fields and forces are dropped; once it is set, speeds
 * are read from and written to the Bullet body at once, while forces gather in state_ for a later
 * step. Changes of mass or of the kinematic flag raise revision_ and leave the Bullet body
 * untouched here. Awake registers with the PhysicsWorld, and OnDestroy or the destructor
 * unregisters.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletConvert.h"
#include "platform/physics/detail/PhysicsStates.h"

namespace platform {
namespace {

using detail::ToBullet;
using detail::ToGlm;

// Bullet takes a mass of 0 for a static body, and AddForce divides by the mass, so it must stay
// above 0.
constexpr float kSmallestMass = 1e-7f;

[[maybe_unused]] const bool registered = RegisterComponent<Rigidbody, Component>(
    "Platform.Rigidbody",
    {PropertyField<float, Rigidbody>(
         "mass", [](const Rigidbody& r) { return r.mass(); }, [](Rigidbody& r, float m) { r.SetMass(m); }),
     PropertyField<bool, Rigidbody>(
         "isKinematic", [](const Rigidbody& r) { return r.isKinematic(); },
         [](Rigidbody& r, bool k) { r.SetIsKinematic(k); }),
     PropertyField<bool, Rigidbody>(
         "useGravity", [](const Rigidbody& r) { return r.useGravity(); },
         [](Rigidbody& r, bool g) { r.SetUseGravity(g); })});

}  // namespace

Rigidbody::~Rigidbody() {
    // Covers a body deleted while state_ is still set.
    if (state_) PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::Awake() {
    PhysicsWorld::Get().Register(*this);
}

void Rigidbody::OnDestroy() {
    if (state_) PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    // With the floor as first argument, a NaN mass fails the comparison and becomes the floor too.
    mass_ = std::max(kSmallestMass, mass);
    ++revision_;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // An unchanged flag must not raise revision_, which marks the body's build as changed.
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    ++revision_;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
}

glm::vec3 Rigidbody::velocity() const {
    return state_ ? ToGlm(state_->body->getLinearVelocity()) : velocity_;
}

// A kinematic body keeps no speed of its own: it goes where its transform is put.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (kinematic_) return;
    if (!state_) {
        velocity_ = velocity;
        return;
    }
    state_->body->setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, and setting a velocity alone does not wake it.
    state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_ ? ToGlm(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (kinematic_) return;
    if (!state_) {
        angularVelocity_ = velocity;
        return;
    }
    state_->body->setAngularVelocity(ToBullet(velocity));
    state_->body->activate(true);
}

// Reduces the four modes to two sums: force, spread over the step, and velocityChange, applied at
// once. The mass is the one at the call: with mass 2, an Acceleration of 3 adds 6 to force and an
// Impulse of 6 adds 3 to velocityChange.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!state_ || kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            state_->force += force;
            break;
        case ForceMode::Acceleration:
            state_->force += force * mass_;
            break;
        case ForceMode::Impulse:
            state_->velocityChange += force / mass_;
            break;
        case ForceMode::VelocityChange:
            state_->velocityChange += force;
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!state_ || kinematic_) return;
    const glm::vec3 centre = transform().position();
    const float distance = glm::length(centre - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Linear falloff: at distance 1 of radius 4 the strength is 0.75, so a force of 100 pushes
    // with 75. The radius test also keeps a radius of 0 out of the division.
    const float strength = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // Only the direction uses the lowered point; the falloff above is measured from the real one.
    const glm::vec3 away = centre - (explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body right on the lowered point has no direction away from it and is pushed straight up,
    // which avoids dividing by zero.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (explosionForce * strength), mode);
}

bool Rigidbody::IsSleeping() const {
    return state_ && state_->inWorld && state_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace platform
