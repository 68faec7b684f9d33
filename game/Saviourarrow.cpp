/*
 * Ends an arrow's flight on a collision, in a way picked by the owning saviour's variant: explode,
 * stick to what was hit, or vanish. Each of these endings goes through Stop, which also clears the
 * owner's IsOne and sw, the flags its movement steps test before moving this arrow. The owner
 * calls SaviourArrow_Refresh to ready the arrow for another shot.
 */
#include "game/Saviourarrow.h"

#include "game/AudioParams.h"
#include "game/GameControl.h"
#include "game/GameTags.h"
#include "game/Saviour.h"
#include "game/ShotProjectile.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<Saviourarrow, platform::Behaviour>(
    "game.Saviourarrow", Saviourarrow::ObjectTreeFields());

void PlayBoom() {
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {AudioParams::AUDIO_boom});
}

bool IsBalloon(const platform::SceneObject& other) {
    return other.CompareTag(GameTags::hotairQ) || other.CompareTag(GameTags::hotairR) ||
           other.CompareTag(GameTags::hotairB);
}

}  // namespace

void Saviourarrow::Awake() {
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    // Paths are taken while the arrow still sits in its idle place; a landed arrow hangs elsewhere.
    collider.get(*this);
    Effect_Boom.get(*this);
    ori_Parent.get(*this);
    saviour.get(*this);
}

void Saviourarrow::OnCollisionEnter(const platform::Collision& collision) {
    Saviour* owner = saviour.get(*this);
    platform::SceneObject* other = collision.gameObject();
    if (!owner || !other) return;
    const std::string variant = owner->Variant();
    if (variant == "01") {
        // Without its explosion the first saviour's arrow flies on.
        if (!Effect_Boom.get(*this)) return;
        GameControl::I().Shake_Camera();
        Stop(*owner);
        Explode();
    } else if (variant == "02") {
        // On a balloon the arrow shrinks out of sight; on anything else it keeps its size and
        // stays visible where it stuck.
        if (IsBalloon(*other)) transform().SetLocalScale(glm::vec3(0.0f));
        Stop(*owner);
        // Attached after Stop has made the body kinematic, so the arrow follows the object it hit
        // and is no longer simulated.
        transform().SetParent(&other->transform());
    } else if (variant == "03") {
        GameControl::I().Shake_Camera();
        Stop(*owner);
        transform().SetLocalScale(glm::vec3(0.0f));
        // Saviour::onREFRESH switches the arrow on again for the next turn.
        gameObject().SetActive(false);
        PlayBoom();
    }
}

void Saviourarrow::Stop(Saviour& owner) {
    _landing = true;
    // The normal flight tests IsOne and the homing flight tests sw, so clearing both stops the
    // arrow whichever way it was shot.
    owner.IsOne = owner.sw = false;
    if (platform::Collider* own = collider.get(*this)) own->SetIsTrigger(true);
    if (rigidbody) rigidbody->SetIsKinematic(true);
}

void Saviourarrow::Explode() {
    if (platform::Transform* effect = Effect_Boom.get(*this)) ReleaseExplosion(transform(), *effect);
}

void Saviourarrow::SaviourArrow_Refresh() {
    ReadyProjectile(transform(), Effect_Boom.get(*this), ori_Parent.get(*this), rigidbody.get(),
                    collider.get(*this));
    _landing = false;
}

std::vector<platform::FieldAccessor> Saviourarrow::ObjectTreeFields() {
    return {QUELLMOOR_TREE_REF(Saviourarrow, collider, collider),
            QUELLMOOR_TREE_REF(Saviourarrow, Effect_Boom, Effect_Boom),
            QUELLMOOR_TREE_REF(Saviourarrow, ori_Parent, ori_Parent),
            QUELLMOOR_TREE_REF(Saviourarrow, saviour, saviour)};
}

}  // namespace game
