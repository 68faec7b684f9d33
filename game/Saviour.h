#pragma once

#include <string>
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
class Rigidbody;
}  // namespace platform

namespace game {

class Saviourarrow;

// An allied hero on the player's side, saviour 1, 2 or 3, with the hit points, attack, star and level of its
// saved row. It shoots with the player's archers on every player shot, by the same normal and homing rules,
// takes hits like an archer and has one skill the play screen arms: saviour 1 shows its cannon, saviour 2
// releases extra homing arrows with its next shot, saviour 3 drops its magic attack onto the enemy fortress.
// The second part of its object's name ("01", "02", "03") selects its arrow's behaviour and skill variant.
class Saviour : public platform::Behaviour,
                public NormalShotFields,
                public HomingLineFields,
                public HomingTargetFields {
public:
    static constexpr float kHomingClock = 1.1f;
    static constexpr float kArcHeight = 150.0f;
    static constexpr float kArcFactor = 0.5f;
    static constexpr float kFallHandOver = 0.5f;
    static constexpr int kBossHit = 99;
    // The saviour models are authored at this uniform scale; a dead saviour keeps it as it sinks.
    static constexpr float kDeadScale = 2.5f;
    static constexpr float kSinkDepth = 100.0f;
    static constexpr float kSinkSeconds = 10.0f;
    // Its idle arrow waits this far above it, out of everything's way.
    static constexpr float kIdleArrowAbove = 1000.0f;

    int CurSaviour_ID = 0;
    // Scene references, as paths from the saviour's object.
    platform::TreeRef<platform::Transform> start_Point;
    platform::TreeRef<platform::Transform> Attack_Trans;
    platform::TreeRef<game::Saviourarrow> saviourarrow;
    platform::TreeRef<platform::Transform> Waist;
    platform::TreeRef<platform::Transform> Arm;
    platform::TreeRef<platform::Transform> _Mesh;
    platform::TreeRef<platform::Transform> _MeshBody;
    platform::TreeRef<platform::Transform> Level_UP_Effect;
    platform::TreeRef<platform::Transform> Cannon_Trans;
    platform::TreeRef<platform::Transform> Saviour2Skill_Trans;
    platform::TreeRef<platform::Transform> Saviour2Skill_Parent;
    platform::TreeRef<platform::Transform> Magic_Attack;
    std::vector<platform::TreeRef<platform::Rigidbody>> Selg_platform_List;

    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::Transform> Body;
    int hp = 0;
    bool isDead = false;
    int parameter = 0;
    bool IsUse_Saviour_2_Skill = false;
    bool IsUse_Saviour_3_Skill = false;
    std::vector<platform::Ref<platform::SceneObject>> Saviour2Skill_Trans_List;
    bool _IsNormal = false;
    bool _IsFind = false;
    bool sw = false;
    float speed = 120.0f;
    float ballisticOffset = 0.5f;
    bool Camera_Move_Lock = true;
    glm::vec3 Ori_ArmPos{0.0f};
    platform::Tween suffer_Tween;

    int HP() const { return hp; }
    // Stores the hit points, then runs the death check.
    void SetHP(int value);
    // The second part of the object's name: "01", "02" or "03".
    std::string Variant() const;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnBecameInvisible() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void onLaunch(const framework::MsgArgs& args);
    void onREFRESH(const framework::MsgArgs& args);
    void onNEMYLAUNCH(const framework::MsgArgs& args);
    void onCHANGEWAIST_ROTATE(const framework::MsgArgs& args);
    void onCHANGEARM_FORCE(const framework::MsgArgs& args);
    void onUSE_SACIOUR_SKILL(const framework::MsgArgs& args);
    void onREFRESH_SAVIOURIDFO(const framework::MsgArgs& args);

    void InitData();
    void Refresh_Saviour_Info();
    void DropMagicAttack();
    void ReleaseExtraArrows();
    float ArrowScale(bool homing) const;
    void Normal_LAUNCH(bool reducedPower);
    void Normal_Move(float step);
    void Find_LAUNCH();
    // The homing target: false when there is none to shoot at.
    bool ChooseTarget();
    void Find_Move(float step);
    glm::vec3 AddBallisticOffset(float L, float D);
    void Suffer();
    void JudgmenTofDeath();
};

}  // namespace game
