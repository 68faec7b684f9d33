/*
 * Works out a spring and damper force between two anchors, afresh in each FixedUpdate from the
 * current transforms and velocities. It goes to Rigidbody::AddForce in the default mode, so it
 * gathers with other forces until the step.
 */
#include "platform/physics/SpringJoint.h"

#include <glm/geometric.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

[[maybe_unused]] const bool registered =
    RegisterComponent<SpringJoint, Behaviour>("Platform.SpringJoint", SpringJoint::ObjectTreeFields());

// Below this length the anchors count as one point: no direction to push along.
constexpr float kSameSpot = 1e-6f;

}  // namespace

std::vector<FieldAccessor> SpringJoint::ObjectTreeFields() {
    return {MemberField<SpringJoint>("spring", &SpringJoint::spring),
            MemberField<SpringJoint>("damper", &SpringJoint::damper),
            MemberField<SpringJoint>("minDistance", &SpringJoint::minDistance),
            MemberField<SpringJoint>("maxDistance", &SpringJoint::maxDistance),
            MemberField<SpringJoint>("anchor", &SpringJoint::anchor),
            MemberField<SpringJoint>("connectedAnchor", &SpringJoint::connectedAnchor),
            QUELLMOOR_TREE_REF(SpringJoint, connectedBody, connected_)};
}

void SpringJoint::FixedUpdate() {
    auto* body = gameObject().GetComponent<Rigidbody>();
    if (!body) return;
    Rigidbody* other = connectedBody();
    const glm::vec3 from = transform().TransformPoint(anchor);
    const glm::vec3 to = other ? other->transform().TransformPoint(connectedAnchor) : connectedAnchor;
    const glm::vec3 apart = to - from;
    const float length = glm::length(apart);
    if (length < kSameSpot) return;
    // Signed distance outside the allowed range: with limits 1 and 3, a length of 5 gives 2 (pull)
    // and 0.4 gives -0.6 (push). Within the range neither spring nor damper acts.
    float excess = 0.0f;
    if (length > maxDistance) excess = length - maxDistance;
    if (length < minDistance) excess = length - minDistance;
    if (excess == 0.0f) return;
    const glm::vec3 direction = apart / length;
    const glm::vec3 otherVelocity = other ? other->velocity() : glm::vec3(0.0f);
    // Positive while the bodies move apart, which strengthens the pull; negative while they close
    // in, which weakens it.
    const float separating = glm::dot(otherVelocity - body->velocity(), direction);
    const glm::vec3 force = direction * (spring * excess + damper * separating);
    body->AddForce(force);
    if (other) other->AddForce(-force);
}

}  // namespace platform
