#pragma once

#include "platform/Ref.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// What a behaviour learns when its object starts touching another: the other's collider and the body it
// belongs to (null for a collider without one).
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;

    // The other body's object, else the other collider's; null once it is gone.
    SceneObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace platform
