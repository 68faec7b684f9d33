/*
 * Reacts to the spear's contacts. A landing on the floor stops the body, turns the collider into a
 * trigger and clears two flags on the owning Boss; contacts with other objects just sound.
 */
#include "game/bossarrow.h"

#include "game/AudioParams.h"
#include "game/Boss.h"
#include "game/GameTags.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<bossarrow, platform::Behaviour>(
    "game.bossarrow", bossarrow::ObjectTreeFields());

}  // namespace

void bossarrow::Awake() {
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    collider.get(*this);
    boss.get(*this);
}

void bossarrow::OnCollisionEnter(const platform::Collision& collision) {
    Boss* owner = boss.get(*this);
    platform::SceneObject* other = collision.gameObject();
    // Without an owner there is no one to tell of the landing, so the contact is dropped before
    // even the sound.
    if (!owner || !other) return;
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {AudioParams::AUDIO_hit});
    if (!other->CompareTag(GameTags::floor)) return;
    _landing = true;
    if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(true);
    if (rigidbody) rigidbody->SetIsKinematic(true);
    // Cleared on the floor alone; a unit hit on the way leaves the boss's flags as they were.
    owner->sw = owner->IsOne = false;
}

std::vector<platform::FieldAccessor> bossarrow::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(bossarrow, collider, collider), QUELLMOOR_TREE_REF(bossarrow, boss, boss)};
}

}  // namespace game
