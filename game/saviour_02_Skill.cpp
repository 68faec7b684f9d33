/*
 * Flies a homing shot from the moment its object is enabled until it hits something. OnEnable
 * fixes the arc height and calls Launch, which picks a target and sets sw; FixedUpdate moves the
 * shot while sw is set, and OnCollisionEnter clears it again. Enabling the object anew restarts
 * the whole cycle, so Launch has to reset whatever the last flight left behind.
 */
#include "game/saviour_02_Skill.h"

#include <string>

#include "framework/CLog.h"
#include "game/GameControl.h"
#include "game/GameTags.h"
#include "game/HomingFlight.h"
#include "game/HomingTarget.h"
#include "platform/ComponentRegistry.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<saviour_02_Skill, platform::Behaviour>(
    "game.saviour_02_Skill", saviour_02_Skill::ObjectTreeFields());

// The arc height repeats every ten siblings: places 3 and 13 both get 3 * 0.02 + 0.5 = 0.56.
constexpr int kSiblingCycle = 10;
// The magic attack comes down in front of the enemy fortress.
const glm::vec3 kMagicAimShift{0.0f, 0.0f, -50.0f};

}  // namespace

void saviour_02_Skill::Awake() {
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    collider.get(*this);
    Ex_Effect.get(*this);
}

bool saviour_02_Skill::IsMagicAttack() const {
    return gameObject().name() == kMagicAttack;
}

void saviour_02_Skill::OnEnable() {
    sw = true;
    ballisticOffset =
        static_cast<float>(transform().GetSiblingIndex() % kSiblingCycle) * kArcPerSibling + kArcBase;
    counter = 0.0f;
    Launch();
}

void saviour_02_Skill::Launch() {
    GameControl& control = GameControl::I();
    ClearTarget(*this);
    // Lets a magic attack that has already burst do so again on its next launch.
    effect = true;
    speed = PlayerHomingSpeed(control);
    // ChooseTarget stands last, so it runs, and may log a warning, just when both fortresses and
    // Self_Target exist.
    if (!control._Enemy_Fortress || !control._Fortress || !control.Self_Target || !ChooseTarget()) {
        // Switched on, the flight would head for wherever the last aim point was.
        sw = false;
        return;
    }
    sw = true;
    // The three positions start together at the shot's present place, so the flight is measured
    // from here.
    originPoint = myVirtualPosition = myPreviousPosition = transform().position();
}

bool saviour_02_Skill::ChooseTarget() {
    const GameControl& control = GameControl::I();
    if (IsMagicAttack()) {
        if (!control.Enemy_Fortress_Obj) {
            framework::CLog::Warning("没有敌方城堡，魔法攻击不落");
            return false;
        }
        Cur_Target = &control.Enemy_Fortress_Obj->gameObject();
        return true;
    }
    const auto& enemies = control.Cur_Enemy_heros_List;
    const int count = static_cast<int>(enemies.size());
    // Checked before the modulo below, which an empty list would turn into a division by zero.
    if (count == 0) {
        framework::CLog::Warning("没有可以追踪的敌人，救世主的箭[" + gameObject().name() + "]不射");
        return false;
    }
    // Spreads the shots over the enemies: with three enemies, siblings 0 to 4 take entries 0, 1,
    // 2, 0 and 1.
    index = transform().GetSiblingIndex() % count;
    const auto& entry = EntryByPlace(enemies, index);
    if (!entry) return false;
    Cur_Target = &entry->gameObject();
    return true;
}

void saviour_02_Skill::FixedUpdate() {
    if (sw) Move(platform::Time::fixedDeltaTime());
}

void saviour_02_Skill::Move(float step) {
    // The aim follows a moving target; without a target the last aim point stands.
    if (Cur_Target)
        aimPoint = Cur_Target->transform().position() + (IsMagicAttack() ? kMagicAimShift : excursion);
    counter += kClock * step;
    const LineProgress line = AdvanceAlongLine(*this, speed);
    // Each skill shot keeps the arc factor its place gave it.
    glm::vec3 placed = myVirtualPosition;
    // The lift goes into a copy, so myVirtualPosition stays on the straight line and the arc does
    // not bend the next step.
    if (ballisticOffset > 0.0f && line.L > 0.0f)
        placed.y += kArcHeight * ArcShare(line.L, line.D) * ballisticOffset;
    transform().SetPosition(placed);
    LookBack(*this, transform());
}

void saviour_02_Skill::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (!IsMagicAttack()) {
        // An ordinary shot ends at its first contact: it jumps to the other object's position and
        // hangs under it, so it moves along with what it hit.
        transform().SetPosition(other->transform().position());
        transform().SetParent(&other->transform());
        if (rigidbody) rigidbody->SetIsKinematic(true);
        if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(true);
        sw = false;
        return;
    }
    if (!other->CompareTag(GameTags::floor)) return;
    // Release reads the shot's position, so it must run before the local position is reset below.
    Release();
    if (rigidbody) rigidbody->SetIsKinematic(true);
    if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(true);
    sw = false;
    gameObject().SetActive(false);
    transform().SetLocalPosition(glm::vec3(0.0f));
}

void saviour_02_Skill::Release() {
    platform::Transform* original = Ex_Effect.get(*this);
    if (!effect || !original) return;
    // Cleared before the copy is made, so one launch tries the explosion at most once.
    effect = false;
    platform::SceneObject* blast = platform::Instantiate(original->gameObject(), GameControl::I().sun.get());
    if (!blast) return;
    blast->transform().SetPosition(transform().position());
    blast->SetActive(true);
}

std::vector<platform::FieldAccessor> saviour_02_Skill::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(saviour_02_Skill, Ex_Effect, Ex_Effect),
            QUELLMOOR_TREE_REF(saviour_02_Skill, collider, collider)};
}

}  // namespace game
