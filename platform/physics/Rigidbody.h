#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace platform {

namespace detail {
struct BodyState;
}

// How AddForce changes a body's motion at the next physics step: a force (newtons, over the step), an
// acceleration (over the step, whatever the mass), an impulse (at once) or a change of velocity (at once,
// whatever the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body moved by the physics: the colliders on its object and on its children without a body of their own
// make its shape. A kinematic body is not moved by the physics but by its transform, and pushes others. The
// body follows its transform when that is moved by hand; after each step the transform follows the body.
// Bodies on inactive objects take no part.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);

    // Acts at the next step, on a body that is not kinematic then.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from the point, along the line from it (lowered by upwardsModifier) to the body, of full
    // strength at the point and none at the radius or beyond; a radius of 0 pushes at full strength anywhere.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // A body at rest stops being simulated until something moves it.
    bool IsSleeping() const;

    // Revision of the settings above that change how the body is built.
    unsigned revision() const { return revision_; }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    unsigned revision_ = 0;
    // Kept here until the body first takes part in the physics.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    detail::BodyState* state_ = nullptr;
};

}  // namespace platform
