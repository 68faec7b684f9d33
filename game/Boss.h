#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/MsgDispatcher.h"
#include "game/BossCfgConfig.h"
#include "game/ConfigMgr.h"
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

class bossarrow;

// The boss on the enemy fortress of a boss level. Its strength comes from the boss table row of the level's
// enemy_Level; without that row it stays dead and takes no part. In the enemy's turn it winds up and throws
// its spear along a straight line lifted by a sine arc, aimed at one of the player's units or wide as a
// planned miss. It shows its hit points on the play screen's life bar and counts as one enemy for the win.
class Boss : public platform::Behaviour, public HomingLineFields, public EnemyShotFields {
public:
    static constexpr float kWindUpSeconds = 0.8f;
    static constexpr float kFollowThroughSeconds = 0.1f;
    // The spear's clock runs this much faster than the step.
    static constexpr float kClock = 1.3f;
    static constexpr int kBoomHit = 9999;
    static constexpr int kSecKill = 99999;
    // The boss model is authored at this uniform scale; it keeps it as it falls.
    static constexpr float kDeadScale = 5.5f;
    // The life bar stands this far above the boss on the screen.
    static constexpr float kBarAbove = 80.0f;

    // Scene references, as paths from the boss's object.
    platform::TreeRef<platform::Transform> Lefttarm;
    platform::TreeRef<platform::Transform> AttackThePike;
    platform::TreeRef<platform::Transform> Attack_Trans;
    platform::TreeRef<platform::Transform> Waist;
    platform::TreeRef<platform::Transform> _Mesh;
    platform::TreeRef<platform::Transform> _MeshBody;
    platform::TreeRef<game::bossarrow> bossarow;

    platform::Ref<platform::Transform> Body;
    platform::Ref<platform::Rigidbody> rigidbody;
    platform::Ref<platform::Collider> collider;
    int hp = 0;
    bool isDead = true;
    std::optional<game::BossCfgConfig> BossCfgConfig;
    const ConfigMgr::Table<game::BossCfgConfig>* dicBossCfg = nullptr;
    platform::Ref<platform::Transform> ThePike_Parent;
    glm::vec3 ThePike_Pos{0.0f};
    glm::vec3 ThePike_Rot{0.0f};
    glm::quat quaternion{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 Waist_Rotate{40.0f, -40.0f, 0.0f};
    glm::vec3 Waist_Target_Rotate{40.0f, 40.0f, 0.0f};
    platform::Tween suffer_Tween;
    glm::vec3 Boss_HP_Bg_Pos{0.0f};

    int HP() const { return hp; }
    // Stores the hit points, then runs the death check.
    void SetHP(int value);
    void SecKill();
    // Starts the spear's flight at the end of the wind-up: aimed at a player's unit, or wide at the miss
    // point.
    void Launch(bool isRight);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnBecameInvisible() override;

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    void onLaunch(const framework::MsgArgs& args);
    void onSelfLaunch(const framework::MsgArgs& args);
    void onREFRESH(const framework::MsgArgs& args);

    void InitData();
    void Move(float step);
    glm::vec3 AddBallisticOffset(float L, float D);
    void HandBack();
    void Suffer();
    void Hit(int damage);
    void StickArrow(platform::SceneObject& arrow);
    void JudgmenTofDeath();
    void Ragdoll();
};

}  // namespace game
