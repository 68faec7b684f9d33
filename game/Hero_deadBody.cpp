/*
 * Turns the tree's bodies into a ragdoll by sorting them by name and tag: the one named like this
 * object makes this object's collider a trigger, the rest tagged "self" are handed to the physics.
 */
#include "game/Hero_deadBody.h"

#include "game/GameTags.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

QUELLMOOR_COMPONENT("game.Hero_deadBody", game::Hero_deadBody, platform::Behaviour)

namespace game {

void Hero_deadBody::Show_HeroDead_Body() {
    for (platform::Rigidbody* body : gameObject().GetComponentsInChildren<platform::Rigidbody>()) {
        if (body->gameObject().name() == gameObject().name()) {
            if (auto* collider = gameObject().GetComponent<platform::Collider>())
                collider->SetIsTrigger(true);
            continue;
        }
        if (!body->gameObject().CompareTag(GameTags::self)) continue;
        // A kinematic body ignores forces, so it is released first; the zero velocity then makes
        // the fall start from rest.
        body->SetIsKinematic(false);
        body->SetVelocity(glm::vec3(0.0f));
    }
}

}  // namespace game
