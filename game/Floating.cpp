/*
 * Drives a balloon through floating, bursting and landing. Update sways it by the clock until
 * IsDead is set, while collisions decide the rest: an arrow leads to Struck, a fortress block to
 * Land, and both can reach Strike, which releases the riders and starts the sinking. Two flags
 * keep the stages apart: IsDead ends the swaying and isDown limits the landing effects to the
 * first block touched.
 */
#include "game/Floating.h"

#include <cmath>
#include <string>

#include "game/AudioParams.h"
#include "game/GameControl.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/PathListField.h"
#include "game/UnitList.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

// Up from 0 to length and back down as the value grows.
float PingPong(float value, float length) {
    // Without this guard a zero length would make fmod divide by zero and give NaN.
    if (length <= 0.0f) return 0.0f;
    // With length 20, a value of 30 comes back as 10, and 45 wraps to 5 on the next way up.
    const float cycle = std::fmod(std::abs(value), 2.0f * length);
    return cycle <= length ? cycle : 2.0f * length - cycle;
}

void SetShown(platform::Transform* node, bool shown) {
    if (node) node->gameObject().SetActive(shown);
}

// A fortress block the balloon lands on shrinks away and hands what it carries to its parent.
void FadeBlock(platform::SceneObject& block) {
    // The tween ends seconds later, so the callback holds a Ref and gives up if the block is gone
    // by then.
    platform::Ref<platform::Transform> node(&block.transform());
    platform::DOScale(block.transform(), 0.0f, Floating::kBlockFadeSeconds).OnComplete([node] {
        if (!node) return;
        platform::Transform* parent = node->parent();
        // The loop runs backwards because each SetParent takes a child out of this node, which
        // would shift the indices still to come. The children must leave before the Destroy below,
        // or they would go with the block.
        for (int i = node->childCount() - 1; i >= 0; --i) node->GetChild(i)->SetParent(parent);
        platform::Destroy(&node->gameObject());
    });
}

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Floating, platform::Behaviour>("game.Floating", Floating::ObjectTreeFields());

}  // namespace

// Remembers the resting height that Update bobs around; without it the balloon would bob around
// height 0.
void Floating::Start() {
    pos_Y = transform().localPosition().y;
}

// Turn stays within 0 to 20, tilt within -10 to 5, and height within 5 of pos_Y. At t = 4 the sway
// value is 6, so the turn is 6, the tilt 5 - 6 = -1 and the height pos_Y + 5 - 4. Only y is
// computed; x and z are read back, so other movement along them is kept.
void Floating::Update() {
    // A struck balloon is moved by Strike's tween, and writing the height here would work against
    // it.
    if (IsDead) return;
    const float t = platform::Time::time();
    perRadian = PingPong(kSwaySpeed * t, kSwayTurn);
    perRadian_X = rotate.x = kSwayTiltCentre - PingPong(kSwaySpeed * t, kSwayTilt);
    rotate.y = perRadian;
    transform().SetEulerAngles(rotate);
    const glm::vec3 local = transform().localPosition();
    posit = glm::vec3(local.x, pos_Y + kBobCentre - PingPong(t, kBobHeight), local.z);
    transform().SetLocalPosition(posit);
}

void Floating::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(GameTags::enemyFort)) Land(*other);
    // The IsDead test lets only the first arrow burst the balloon, so the riders are not killed
    // twice.
    if (!IsDead && (other->CompareTag(GameTags::selfarrow) || other->CompareTag(GameTags::saviourarrow))) {
        Struck();
        return;
    }
    if (IsDead && other->CompareTag(GameTags::enemy))
        if (auto* rider = other->GetComponentInParent<Parabol>()) rider->SecKill();
}

void Floating::Struck() {
    Strike();
    if (platform::Rigidbody* basket = hot_air_D_Rigid.get(*this)) platform::Destroy(basket);
    IsDead = true;
    // The balloon leaves the fight here: its own collider goes off, and hot_air_Q is handed to
    // RemoveUnit with the list of enemy targets that GameControl fills.
    if (auto* own = gameObject().GetComponent<platform::Collider>()) own->SetEnabled(false);
    if (platform::Transform* target = hot_air_Q.get(*this))
        RemoveUnit(GameControl::I().Cur_Enemy_heros_List, *target);
}

void Floating::Strike() {
    PlaySound(AudioParams::AUDIO_airboom);
    SetShown(hot_air_Q.get(*this), false);
    if (platform::Transform* effect = Explosion_Effect.get(*this)) {
        // The effect moves up to the balloon's parent so that it stays where the burst happened
        // instead of sinking along.
        effect->SetParent(transform().parent());
        effect->gameObject().SetActive(true);
    }
    platform::Ref<platform::Rigidbody> body(rigidbody.get(*this));
    if (body) body->SetIsKinematic(false);
    // The body is non-kinematic only while it sinks and is set kinematic again at the end. From
    // height 100 the tween leads to 40.
    platform::DOMoveY(transform(), transform().position().y - kSinkDepth, kSinkSeconds).OnComplete([body] {
        if (body) body->SetIsKinematic(true);
    });
    platform::Transform* parent = transform().parent();
    platform::Transform* ground = parent ? parent->parent() : nullptr;
    for (const auto& ref : EnemyS) {
        platform::Transform* rider = ref.get(*this);
        if (!rider) continue;
        // Riders move to the balloon's grandparent before they die, so they no longer follow its
        // sinking.
        rider->SetParent(ground);
        if (auto* archer = rider->gameObject().GetComponent<Parabol>()) archer->SecKill();
    }
}

void Floating::Land(platform::SceneObject& block) {
    auto* blockBody = block.GetComponent<platform::Rigidbody>();
    if (blockBody) blockBody->SetIsKinematic(false);
    FadeBlock(block);
    // Loose bricks, the explosion and the sound belong to the first block touched; fading and
    // pushing happen for each block.
    if (!isDown) {
        for (const auto& ref : bricks_RB_List)
            if (platform::Rigidbody* brick = ref.get(*this)) brick->SetIsKinematic(false);
        if (IsBoom_HotAir) {
            SetShown(Down_Explosion_Effect.get(*this), true);
            Strike();
            if (platform::Transform* basket = hot_air_D.get(*this))
                platform::Destroy(&basket->gameObject(), kBasketSeconds);
        }
        PlaySound(AudioParams::AUDIO_boom);
        isDown = true;
    }
    // The push points from the balloon to the block and grows with their distance: an offset of 2
    // along x gives 10 along x.
    if (IsBoom_HotAir && blockBody)
        blockBody->AddForce((block.transform().position() - transform().position()) * kLandingPush,
                            platform::ForceMode::VelocityChange);
}

std::vector<platform::FieldAccessor> Floating::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Floating, hot_air_Q, hot_air_Q),
            QUELLMOOR_TREE_REF(Floating, hot_air_D, hot_air_D),
            QUELLMOOR_TREE_REF(Floating, hot_air_D_Rigid, hot_air_D_Rigid),
            QUELLMOOR_TREE_REF(Floating, rigidbody, rigidbody),
            QUELLMOOR_TREE_REF(Floating, Explosion_Effect, Explosion_Effect),
            QUELLMOOR_TREE_REF(Floating, Down_Explosion_Effect, Down_Explosion_Effect),
            PathListField("EnemyS", &Floating::EnemyS),
            PathListField("bricks_RB_List", &Floating::bricks_RB_List),
            platform::MemberField<Floating>("IsBoom_HotAir", &Floating::IsBoom_HotAir)};
}

}  // namespace game
