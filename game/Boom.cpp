/*
 * Applies a bomb's blast to what surrounds it. Collision and trigger contacts both end in Explode,
 * which checks by tag whether the touched object belongs to the opposing side and then lets Sweep
 * visit the bodies in reach. Sweep sends blocks to FadeBlock and kills and throws archers; IsSelf
 * decides radius, force, block tag and which archer type is looked up.
 */
#include "game/Boom.h"

#include <algorithm>
#include <string>

#include "game/GameControl.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Boom, platform::Behaviour>("game.Boom", Boom::ObjectTreeFields());

// Compares the name up to its first underscore: "hero_arm" and plain "hero" match, "heroine_1"
// does not.
bool IsArcherPart(const platform::SceneObject& object) {
    const std::string& name = object.name();
    return name.substr(0, name.find('_')) == "hero";
}

}  // namespace

void Boom::OnCollisionEnter(const platform::Collision& collision) {
    if (platform::SceneObject* other = collision.gameObject()) Explode(*other, collision.rigidbody.get());
}

void Boom::OnTriggerEnter(platform::Collider& other) {
    Explode(other.gameObject(), other.attachedRigidbody());
}

void Boom::Explode(platform::SceneObject& other, platform::Rigidbody* touched) {
    if (IsSelf) {
        if (!other.CompareTag(GameTags::enemy) && !other.CompareTag(GameTags::enemyFort)) return;
        Sweep(kSelfRadius, GameTags::enemyFort, kSelfForce);
        // This push comes on top of the sweep and after it, so a block that FadeBlock has just
        // loosened can take it. It grows with distance and ignores mass: 0.5 units away gives a
        // speed change of 5.
        if (touched)
            touched->AddForce((touched->transform().position() - transform().position()) * kTouchedPush,
                              platform::ForceMode::VelocityChange);
        return;
    }
    if (!other.CompareTag(GameTags::self) && !other.CompareTag(GameTags::selfFort)) return;
    Sweep(kEnemyRadius, GameTags::selfFort, kEnemyForce);
}

void Boom::Sweep(float radius, const char* blockTag, float force) {
    const glm::vec3 centre = transform().position();
    const platform::Rigidbody* own = gameObject().GetComponentInParent<platform::Rigidbody>();
    std::vector<platform::Ref<platform::Rigidbody>> seen;
    for (platform::Collider* collider : platform::Physics::OverlapSphere(centre, radius)) {
        platform::Rigidbody* body = collider->attachedRigidbody();
        if (!body || body == own) continue;
        // A body with several colliders turns up once per collider; the list keeps it from being
        // hit more than once in a sweep.
        if (std::find(seen.begin(), seen.end(), body) != seen.end()) continue;
        seen.emplace_back(body);
        platform::SceneObject& object = body->gameObject();
        if (object.CompareTag(GameTags::selfarrow) || object.CompareTag(GameTags::boomarrow)) continue;
        if (object.CompareTag(blockTag)) FadeBlock(*body);
        // Blocks stop here: they fade but get no explosion force.
        if (!IsArcherPart(object)) continue;
        if (IsSelf) {
            if (auto* archer = object.GetComponent<Parabol>()) archer->SecKill();
        } else if (auto* archer = object.GetComponent<SimulateArrow>()) {
            archer->SecKill();
        }
        body->AddExplosionForce(force, centre, radius, kUpwards);
    }
}

void Boom::FadeBlock(platform::Rigidbody& block) {
    block.SetIsKinematic(false);
    platform::Ref<platform::Transform> node(&block.transform());
    platform::DOScale(block.transform(), 0.0f, kFadeSeconds).OnComplete([node] {
        if (!node) return;
        platform::Transform* fortress = GameControl::I()._Enemy_Fortress.get();
        // Runs from the last child to the first, because SetParent takes the child out of the list
        // and shifts those after it. The children leave before the block is switched off, or they
        // would go inactive with it.
        for (int i = node->childCount() - 1; i >= 0; --i) node->GetChild(i)->SetParent(fortress);
        node->gameObject().SetActive(false);
    });
}

std::vector<platform::FieldAccessor> Boom::ObjectTreeFields() {
    return {platform::MemberField<Boom>("IsSelf", &Boom::IsSelf)};
}

}  // namespace game
