#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class Collider;
class Rigidbody;
}  // namespace platform

namespace game {

// One of saviour 2's extra homing arrows, or saviour 3's magic attack (the object named "Magic_Attack").
// Switched on, it picks its target by its place among its siblings (the magic attack takes the enemy
// fortress) and flies there on a straight line lifted by a sine arc. An extra arrow sticks into what it hits;
// the magic attack releases its explosion once, where it first touches the floor.
class saviour_02_Skill : public platform::Behaviour, public HomingLineFields, public HomingTargetFields {
public:
    static constexpr const char* kMagicAttack = "Magic_Attack";
    static constexpr float kClock = 1.1f;
    static constexpr float kArcHeight = 150.0f;
    // Each sibling arcs a little higher than the one before it.
    static constexpr float kArcPerSibling = 0.02f;
    static constexpr float kArcBase = 0.5f;

    platform::TreeRef<platform::Transform> Ex_Effect;
    platform::TreeRef<platform::Collider> collider;

    platform::Ref<platform::Rigidbody> rigidbody;
    bool sw = false;
    float speed = 0.0f;
    float ballisticOffset = 0.5f;
    // True until the explosion has been released.
    bool effect = true;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    bool IsMagicAttack() const;
    void Launch();
    // The enemy this shot flies at; false when there is none.
    bool ChooseTarget();
    void Move(float step);
    void Release();
};

}  // namespace game
