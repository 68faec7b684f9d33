/*
 * Turns an arrow's physical contacts into game effects. OnCollisionEnter picks the handler by
 * owner: with simulate set, the bomb or the normal handler runs, otherwise parabol leads to
 * enemy_static. The three handlers share Stop, which ends the owner's movement and freezes the
 * arrow; simulate_Refresh later undoes that freeze. Awake has to run before them, because it
 * fetches the body and resolves the tree paths while they still hold.
 */
#include "game/Bird.h"

#include "game/AudioParams.h"
#include "game/GameControl.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Bird, platform::Behaviour>("game.Bird", Bird::ObjectTreeFields());

const glm::vec3 kShakeStrength{50.0f, 0.0f, 0.0f};
const glm::vec3 kEffectPlace{0.0f, 0.0f, 0.8f};
constexpr int kEffectSibling = 1;

void PlaySound(int id) {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {id});
}

bool IsBalloon(const platform::SceneObject& other) {
    return other.CompareTag(GameTags::hotairQ) || other.CompareTag(GameTags::hotairR) ||
           other.CompareTag(GameTags::hotairB);
}

// The block hit comes loose and takes the push along its own right axis.
void PushBlock(platform::Transform& arrow, platform::SceneObject& block, float push) {
    auto* body = block.GetComponent<platform::Rigidbody>();
    // A block without a body is left alone, and the arrow is not attached to it either.
    if (!body) return;
    arrow.SetParent(&block.transform());
    // A kinematic body does not respond to forces, so this has to come before AddForce.
    body->SetIsKinematic(false);
    body->AddForce(block.transform().right() * push);
}

// A brick of width 2 at local x 1 slides to 1 + 0.8 * 2 = 2.6 in 0.3 seconds, then physics takes
// over. With no renderer the width is 0, so the brick stays in place for that time and then comes
// loose.
void SlideBrick(platform::Transform& arrow, platform::SceneObject& brick) {
    arrow.SetParent(&brick.transform());
    auto* renderer = brick.GetComponent<platform::Renderer>();
    const float width = renderer ? renderer->bounds().size().x : 0.0f;
    // The callback runs after the slide, when the body may be gone, so it holds a Ref it can test
    // instead of a raw pointer.
    platform::Ref<platform::Rigidbody> body(brick.GetComponent<platform::Rigidbody>());
    platform::DOLocalMoveX(brick.transform(), brick.transform().localPosition().x + Bird::kBrickSlide * width,
                           Bird::kBrickSlideSeconds)
        .OnComplete([body] {
            if (body) body->SetIsKinematic(false);
        });
}

}  // namespace

void Bird::Awake() {
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    // Paths are taken while the arrow still sits in its idle place; a landed arrow hangs elsewhere.
    ori_Parent.get(*this);
    Effect_Boom.get(*this);
    collider.get(*this);
    if (platform::TrailRenderer* shownTrail = trail.get(*this)) shownTrail->SetEnabled(false);
}

void Bird::OnCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (simulate) {
        // Arrows of the two sides do not stop one another: this test covers the player's arrow,
        // the selfarrow test below the enemy's.
        if (other->CompareTag(GameTags::enemyarrow)) return;
        if (IsBoom_Prop)
            boom_static(collision);
        else
            nornal_static(collision);
        return;
    }
    if (parabol && !other->CompareTag(GameTags::selfarrow)) enemy_static(collision);
}

void Bird::Stop() {
    if (simulate) simulate->IsOne = simulate->sw = false;
    if (parabol) parabol->sw = parabol->IsOne = false;
    if (platform::TrailRenderer* shownTrail = trail.get(*this)) shownTrail->SetEnabled(false);
    // Kinematic keeps gravity and impacts from moving the stuck arrow. The trigger setting below
    // turns later contacts into trigger events, which Bird does not handle.
    if (rigidbody) rigidbody->SetIsKinematic(true);
    _landing = true;
    if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(true);
}

void Bird::Shake() {
    platform::DOShakeRotation(transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, 90.0f, true);
}

void Bird::nornal_static(const platform::Collision& collision) {
    PlaySound(AudioParams::AUDIO_hit);
    Stop();
    platform::SceneObject* other = collision.gameObject();
    if (!other) return;
    if (IsBalloon(*other)) transform().SetLocalScale(glm::vec3(0.0f));
    if (other->CompareTag(GameTags::enemyFort)) PushBlock(transform(), *other, kSelfPush);
    if (other->CompareTag(GameTags::brick)) SlideBrick(transform(), *other);
    if (other->CompareTag(GameTags::enemy)) {
        // The part that was hit may sit below the archer, so the search goes up through the
        // parents. With no archer found, the arrow vanishes by zero scale and skips the shake.
        Parabol* archer = other->GetComponentInParent<Parabol>();
        if (!archer) {
            transform().SetLocalScale(glm::vec3(0.0f));
            return;
        }
        platform::Transform* meshBody = archer->_MeshBody.get(*archer);
        platform::Transform& holder = meshBody ? *meshBody : archer->transform();
        transform().SetParent(&holder);
        transform().SetPosition(holder.position());
    }
    Shake();
}

void Bird::boom_static(const platform::Collision&) {
    Stop();
    platform::Transform* effect = Effect_Boom.get(*this);
    if (!effect) return;
    GameControl& control = GameControl::I();
    control.Shake_Camera();
    control.localtime = true;
    // The effect leaves the arrow before the arrow is scaled to zero; as a child it would shrink
    // to nothing with it.
    effect->SetParent(control.sun.get());
    transform().SetLocalScale(glm::vec3(0.0f));
    effect->gameObject().SetActive(true);
    PlaySound(AudioParams::AUDIO_boom);
}

void Bird::enemy_static(const platform::Collision& collision) {
    PlaySound(AudioParams::AUDIO_hit);
    Stop();
    Shake();
    platform::SceneObject* other = collision.gameObject();
    // On the floor the arrow stays where it struck. A fortress block takes it along through
    // PushBlock, and other targets draw it to their own position without becoming its parent.
    if (!other || other->CompareTag(GameTags::floor)) return;
    if (other->CompareTag(GameTags::selfFort)) {
        PushBlock(transform(), *other, kEnemyPush);
        return;
    }
    transform().SetPosition(other->transform().position());
    Shake();
}

// Puts back what Stop changed on the arrow itself. The owner's sw and IsOne are not switched on
// here, so a refresh alone starts no flight.
void Bird::simulate_Refresh() {
    if (platform::Transform* effect = Effect_Boom.get(*this)) {
        // Passing false keeps the local values instead of the world pose; scale and position are
        // then set outright, since boom_static had moved the effect under control.sun.
        effect->SetParent(&transform(), false);
        effect->SetSiblingIndex(kEffectSibling);
        effect->gameObject().SetActive(false);
        effect->SetLocalScale(glm::vec3(1.0f));
        effect->SetLocalPosition(kEffectPlace);
    }
    if (platform::Transform* idle = ori_Parent.get(*this)) transform().SetParent(idle);
    if (rigidbody) rigidbody->SetIsKinematic(false);
    if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(false);
    _landing = false;
    if (platform::TrailRenderer* shownTrail = trail.get(*this)) shownTrail->SetEnabled(false);
}

std::vector<platform::FieldAccessor> Bird::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Bird, trail, trail), QUELLMOOR_TREE_REF(Bird, collider, collider),
            QUELLMOOR_TREE_REF(Bird, Effect_Boom, Effect_Boom),
            QUELLMOOR_TREE_REF(Bird, ori_Parent, ori_Parent)};
}

}  // namespace game
