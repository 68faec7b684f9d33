/*
 * Resets a projectile with its explosion between shots and sets the explosion off on a hit, by
 * moving the effect between the projectile and the sun.
 */
#include "game/ShotProjectile.h"

#include <glm/vec3.hpp>

#include "game/AudioParams.h"
#include "game/GameControl.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "ui/AudioEnums.h"
#include "ui/UIAudioManager.h"

namespace game {

void ReadyProjectile(platform::Transform& projectile, platform::Transform* effect, platform::Transform* idle,
                     platform::Rigidbody* body, platform::Collider* collider) {
    // Parenting comes first, because the scale and position set below are relative to the
    // projectile.
    if (effect) {
        effect->SetParent(&projectile, false);
        effect->gameObject().SetActive(false);
        effect->SetLocalScale(glm::vec3(1.0f));
        effect->SetLocalPosition(glm::vec3(0.0f));
    }
    if (idle) projectile.SetParent(idle);
    if (body) body->SetIsKinematic(false);
    if (collider) collider->SetIsTrigger(false);
}

void ReleaseExplosion(platform::Transform& projectile, platform::Transform& effect) {
    // The effect has to leave the projectile before that is scaled to zero, or it would shrink to
    // nothing with its parent.
    effect.SetParent(GameControl::I().sun.get());
    projectile.SetLocalScale(glm::vec3(0.0f));
    effect.gameObject().SetActive(true);
    ui::UIAudioManager::Instance().Play(ui::AudioCompositeType::Parallel, {AudioParams::AUDIO_boom});
}

}  // namespace game
