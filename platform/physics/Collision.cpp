/*
 * Finds the object that was touched, the body's before the collider's: a hit on a part lying on a
 * child names the body's object.
 */
#include "platform/physics/Collision.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

SceneObject* Collision::gameObject() const {
    if (rigidbody) return &rigidbody->gameObject();
    return collider ? &collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    SceneObject* object = gameObject();
    return object ? &object->transform() : nullptr;
}

}  // namespace platform
