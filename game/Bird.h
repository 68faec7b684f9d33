#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace platform

namespace game {

class Parabol;
class SimulateArrow;

// An archer's arrow. Its owner moves it; the arrow decides what a contact does: it stops, sticks into what it
// hit, pushes fortress blocks, shakes, plays the hit sound, or, as a bomb arrow, releases its explosion. It
// has exactly one owner: a player's archer or an enemy archer.
class Bird : public platform::Behaviour {
public:
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr int kShakeVibrato = 1000;
    // Pushes along the hit block's right axis: the player's arrows push the enemy's blocks back, the enemy's
    // arrows the player's.
    static constexpr float kSelfPush = -10.0f;
    static constexpr float kEnemyPush = 50.0f;
    // A hit brick slides by this share of its width before it comes loose.
    static constexpr float kBrickSlide = 0.8f;
    static constexpr float kBrickSlideSeconds = 0.3f;

    platform::TreeRef<platform::TrailRenderer> trail;
    platform::TreeRef<platform::Collider> collider;
    platform::TreeRef<platform::Transform> Effect_Boom;
    platform::TreeRef<platform::Transform> ori_Parent;

    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<SimulateArrow> simulate;
    platform::Ref<Parabol> parabol;
    bool _landing = false;
    bool IsBoom_Prop = false;

    void Awake() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    // Ready for the owner's next shot: the explosion effect back in place, the arrow under its idle parent.
    void simulate_Refresh();
    // A player's normal arrow stops and sticks into what it hit.
    void nornal_static(const platform::Collision& collision);
    // A player's bomb arrow stops and releases its explosion.
    void boom_static(const platform::Collision& collision);

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void enemy_static(const platform::Collision& collision);
    // The flight ends: the owner stops moving it and the arrow takes no more hits.
    void Stop();
    void Shake();
};

}  // namespace game
