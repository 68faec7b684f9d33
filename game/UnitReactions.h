#pragma once

#include "platform/Color.h"

namespace platform {
class Rigidbody;
class SceneObject;
class Transform;
class Tween;
}  // namespace platform

namespace game {

class GameControl;

// What every unit of the battle, archer, saviour or boss, shows when it is hit and when it dies.

// The tint of the dead units' bodies.
inline const platform::Color kDeadTint{0.7411765f, 0.89411765f, 1.0f, 1.0f};

// The hit reaction: the previous one is killed and the waist jerks round and back; a unit without a waist
// shows none.
void StartSufferTween(platform::Tween& suffer_Tween, platform::Transform* waist);

// The dead tint: the battle's shared property block takes it and the first renderer under `mesh`, inactive
// ones included, takes the block.
void TintDead(GameControl& control, platform::Transform* mesh);

// A dead unit out of every camera's view freezes its ragdoll: every body under it but its own turns
// kinematic.
void FreezeRagdoll(const platform::SceneObject& unit, const platform::Rigidbody* own);

}  // namespace game
