#pragma once

#include <vector>

#include "platform/Behaviour.h"

namespace platform {
struct FieldAccessor;
class Rigidbody;
class SceneObject;
}  // namespace platform

namespace game {

// The explosion of a bomb arrow's effect. An explosion of the player's side (IsSelf) hurts the enemy side
// when it touches an enemy or an enemy block, an explosion of the enemy's side the player's: blocks in reach
// come loose and fade, archers in reach die at once and are thrown.
class Boom : public platform::Behaviour {
public:
    static constexpr float kSelfRadius = 8.0f;
    static constexpr float kEnemyRadius = 6.0f;
    static constexpr float kSelfForce = 2.0f;
    static constexpr float kEnemyForce = 1.0f;
    static constexpr float kUpwards = 10.0f;
    // The touched body is thrown away from the blast by this many times its distance.
    static constexpr float kTouchedPush = 10.0f;
    static constexpr float kFadeSeconds = 5.0f;

    bool IsSelf = false;

    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider& other) override;

    // A hit block comes loose, shrinks away and hands what it carries to the enemy fortress.
    static void FadeBlock(platform::Rigidbody& block);

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void Explode(platform::SceneObject& other, platform::Rigidbody* touched);
    void Sweep(float radius, const char* blockTag, float force);
};

}  // namespace game
