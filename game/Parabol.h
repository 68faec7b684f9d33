#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "framework/MsgDispatcher.h"
#include "game/EnemyShot.h"
#include "game/HomingFlight.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
class Collider;
class Rigidbody;
}  // namespace platform

namespace game {

class Bird;

// One enemy archer on the enemy fortress. The level set-up pairs it with its arrow and gives it its hit
// points. In the enemy's turn it draws and shoots along a straight line lifted by a sine arc, aimed at one of
// the player's units or sent wide as a planned miss; it takes hits, dies as a ragdoll, and the last enemy's
// death wins the battle.
class Parabol : public platform::Behaviour, public HomingLineFields, public EnemyShotFields {
public:
    static constexpr float kWaistSeconds = 0.4f;
    static constexpr float kArmSeconds = 0.5f;
    static constexpr int kBoomHit = 9999;
    static constexpr int kSecKill = 99999;
    static constexpr int kSaviourHitFactor = 10;

    // Scene references, as paths from the archer's object.
    platform::TreeRef<platform::Transform> start_Point;
    platform::TreeRef<platform::Transform> Show_Attack;
    platform::TreeRef<platform::Transform> _Bow;
    platform::TreeRef<platform::Transform> _Mesh;
    platform::TreeRef<platform::Transform> Waist;
    platform::TreeRef<platform::Transform> Arm;
    platform::TreeRef<platform::Transform> _MeshBody;

    platform::Ref<Bird> bird;
    platform::Ref<platform::Transform> Attack_Trans;
    platform::Ref<platform::Transform> Body;
    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::Collider> collider;
    int hp = 100;
    bool isDead = true;
    glm::vec3 Waist_Rotate{0.0f, -40.0f, 0.0f};
    glm::vec3 Arm_Pos{-1.0f, 0.0f, -0.2f};
    glm::vec3 Ori_Arm_Pos{0.0f};
    glm::vec3 scale{1.5f};
    float speedUpOverTime = 0.0f;
    platform::Tween suffer_Tween;

    int HP() const { return hp; }
    // Stores the hit points, then runs the death check.
    void SetHP(int value);
    // Killed at once by the player's blast or a struck balloon.
    void SecKill();
    // Starts the flight at the end of the draw: aimed at a player's unit, or wide at the miss point.
    void Launch(bool isRight);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnBecameInvisible() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void onLaunch(const framework::MsgArgs& args);
    void onREFRESH(const framework::MsgArgs& args);
    void OnClear_DeadBody(const framework::MsgArgs& args);

    // The player's unit this archer aims at, by its place among the enemies; false when there is none.
    bool Find_Target();
    void Move(float step);
    glm::vec3 AddBallisticOffset(float L, float D);
    void HandBack();
    void Suffer();
    void StickArrow(platform::SceneObject& arrow);
    void JudgmenTofDeath();
    void Ragdoll();
};

}  // namespace game
