#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "framework/MsgDispatcher.h"
#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "game/NormalShot.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace game {

class Bird;
class Hero_deadBody;

// One of the player's archers on the player's fortress. The game control pairs it with its arrow, gives it
// its hit points and revives it for each level. It shoots a normal shot (launched from the aim's force and
// angle, integrated by hand every physics step) or a homing shot (a straight line to its target lifted by a
// sine arc), poses while the player aims, takes hits and dies as a ragdoll.
class SimulateArrow : public platform::Behaviour,
                      public NormalShotFields,
                      public HomingLineFields,
                      public HomingTargetFields {
public:
    // The archers are authored at this uniform scale; the level-up pulse swells them to kLevelUpScale.
    static constexpr float kNormalScale = 125.0f;
    static constexpr float kLevelUpScale = 155.0f;
    static constexpr float kLevelUpHalfSeconds = 0.3f;
    static constexpr float kArrowScale = 1.4f;
    static constexpr float kHomingClock = 1.1f;
    static constexpr float kArcHeight = 150.0f;
    // A homing arrow hands the camera to the enemy fortress once it falls after this much of its clock.
    static constexpr float kFallHandOver = 0.5f;
    static constexpr int kBossHit = 9999;
    static constexpr int kSecKill = 99999;

    // Scene references, as paths from the archer's object.
    platform::TreeRef<platform::Transform> dead_Body;
    platform::TreeRef<platform::Transform> dead_Body_PropertyBlock;
    platform::TreeRef<platform::Transform> dead_Body__Mesh;
    platform::TreeRef<Hero_deadBody> hero_DeadBody;
    platform::TreeRef<platform::Transform> Leg;
    platform::TreeRef<platform::Transform> Waist;
    platform::TreeRef<platform::Transform> Arm;
    platform::TreeRef<platform::Transform> lookat;
    platform::TreeRef<platform::Transform> _Bow;
    platform::TreeRef<platform::Transform> Level_Up_Effect;
    platform::TreeRef<platform::Transform> _MeshBody;
    platform::TreeRef<platform::Transform> Show_Attack;
    platform::TreeRef<platform::Transform> start_Point;

    platform::Ref<Bird> bird;
    platform::Ref<platform::Transform> Attack_Trans;
    platform::Ref<platform::Transform> Body;
    std::vector<platform::Ref<platform::Transform>> arrow_List;
    int hp = 100;
    bool isDead = true;
    bool _IsNormal = false;
    bool _IsFind = false;
    bool sw = false;
    float speed = 120.0f;
    bool Camera_Move_Lock = true;
    bool is_UseProp = false;
    glm::vec3 Ori_ArmPos{0.0f};
    glm::vec3 Armpos{0.0f};
    platform::Tween suffer_Tween;

    int HP() const { return hp; }
    // Stores the hit points, then runs the death check.
    void SetHP(int value);
    bool Is_Use_BoomProp() const { return is_UseProp; }
    void SetIs_Use_BoomProp(bool value);

    // The level-up pulse: the effect shows while the archer swells and shrinks back to its normal scale.
    void Show_LevelUp_Effect();
    const platform::Tween& LevelUpTween() const { return levelUp_; }
    // Killed at once by an enemy-side blast.
    void SecKill();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void onLAUNCH(const framework::MsgArgs& args);
    void onREFRESH(const framework::MsgArgs& args);
    void onREFRESHTYPE(const framework::MsgArgs& args);
    void onCHANGEWAIST_ROTATE(const framework::MsgArgs& args);
    void onCHANGEARM_FORCE(const framework::MsgArgs& args);
    void OnClear_DeadBody(const framework::MsgArgs& args);

    void Normal_LAUNCH(bool reducedPower);
    void Normal_Move(float step);
    void Find_LAUNCH();
    // The homing target: false when there is none to shoot at.
    bool ChooseTarget();
    void Find_Move(float step);
    glm::vec3 AddBallisticOffset(float L, float D) const;
    void Change_arrow_Static();
    void Suffer();
    void StickEnemyArrow(platform::SceneObject& arrow);
    void JudgmenTofDeath();
    void ShowDeadBody();
    bool IsCpuModel() const;

    platform::Tween levelUp_;
};

}  // namespace game
