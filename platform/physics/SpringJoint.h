#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/TreeRef.h"

namespace platform {

struct FieldAccessor;

// A spring between the body of its object and a connected body, or a fixed point of the world when there is
// none. Before every physics step it pulls the anchors together while they are farther apart than
// maxDistance, and pushes them apart while closer than minDistance, with spring times the excess, damped by
// damper times their speed apart; the connected body takes the opposite force. Without a body on its own
// object it does nothing. The connected anchor is never placed automatically.
class SpringJoint : public Behaviour {
public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    // In the object's own space.
    glm::vec3 anchor{0.0f};
    // In the connected body's space, or in the world without one.
    glm::vec3 connectedAnchor{0.0f};

    Rigidbody* connectedBody() const { return connected_.get(*this); }
    void SetConnectedBody(Rigidbody* body) { connected_.Set(body); }

    void FixedUpdate() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    TreeRef<Rigidbody> connected_;
};

}  // namespace platform
