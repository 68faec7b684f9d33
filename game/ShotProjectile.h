#pragma once

namespace platform {
class Collider;
class Rigidbody;
class Transform;
}  // namespace platform

namespace game {

// What the cannon's ball and a saviour's arrow, the projectiles that carry an explosion, share between shots.

// Ready for the next shot: the explosion returns under the projectile, switched off, at scale one and in its
// place; the projectile returns under its idle parent, neither kinematic nor a trigger. The projectile's own
// `_landing` flag stays with its caller.
void ReadyProjectile(platform::Transform& projectile, platform::Transform* effect, platform::Transform* idle,
                     platform::Rigidbody* body, platform::Collider* collider);

// The explosion goes off where the projectile is: it moves under the battle's sun, the projectile vanishes
// and the explosion's sound plays.
void ReleaseExplosion(platform::Transform& projectile, platform::Transform& effect);

}  // namespace game
