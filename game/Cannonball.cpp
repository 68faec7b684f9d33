/*
 * Ends the ball's flight at its first contact and prepares it for the next one. The ball does not
 * move itself: boom_static stops it by clearing the flags that Cannon_LAUNCH's move methods test,
 * and the cannon calls simulate_Refresh when the player's turn comes round. _landing links the
 * two, blocking further contacts in between.
 */
#include "game/Cannonball.h"

#include "game/Cannon_LAUNCH.h"
#include "game/GameControl.h"
#include "game/ShotProjectile.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<Cannonball, platform::Behaviour>(
    "game.Cannonball", Cannonball::ObjectTreeFields());

}  // namespace

void Cannonball::Awake() {
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    // Paths are taken while the ball still sits in its idle place; a spent ball's effect hangs elsewhere.
    collider.get(*this);
    Effect_Boom.get(*this);
    ori_Parent.get(*this);
    cannon_LAUNCH.get(*this);
}

void Cannonball::OnCollisionEnter(const platform::Collision&) {
    if (!_landing) boom_static();
}

void Cannonball::boom_static() {
    // IsOne stops a normal flight and sw a homing one; clearing both spares the ball from knowing
    // which mode is active.
    if (Cannon_LAUNCH* owner = cannon_LAUNCH.get(*this)) owner->IsOne = owner->sw = false;
    _landing = true;
    if (rigidbody) rigidbody->SetIsKinematic(true);
    if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(true);
    platform::Transform* effect = Effect_Boom.get(*this);
    // Without an effect the flight has still ended; just the camera shake and the explosion are
    // left out.
    if (!effect) return;
    GameControl::I().Shake_Camera();
    ReleaseExplosion(transform(), *effect);
}

void Cannonball::simulate_Refresh() {
    // Receives the body and collider that boom_static turned kinematic and into a trigger.
    ReadyProjectile(transform(), Effect_Boom.get(*this), ori_Parent.get(*this), rigidbody.get(),
                    collider.get(*this));
    _landing = false;
}

std::vector<platform::FieldAccessor> Cannonball::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Cannonball, collider, collider),
            QUELLMOOR_TREE_REF(Cannonball, Effect_Boom, Effect_Boom),
            QUELLMOOR_TREE_REF(Cannonball, ori_Parent, ori_Parent),
            QUELLMOOR_TREE_REF(Cannonball, cannon_LAUNCH, cannon_LAUNCH)};
}

}  // namespace game
