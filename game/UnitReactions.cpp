/*
 * Holds the hit and death visuals shared by the units. The functions keep no state of their own:
 * the caller owns the tween handle, and GameControl owns the property block.
 */
#include "game/UnitReactions.h"

#include <glm/vec3.hpp>

#include "game/GameControl.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace game {
namespace {

constexpr float kSufferSeconds = 0.1f;
const glm::vec3 kSufferTurn{0.0f, -30.0f, 0.0f};

}  // namespace

void StartSufferTween(platform::Tween& suffer_Tween, platform::Transform* waist) {
    // Killed before the waist is checked, so a running jerk stops even when no waist is passed.
    suffer_Tween.Kill();
    if (!waist) return;
    suffer_Tween = platform::Sequence::Create()
                       .Append(platform::DOLocalRotate(*waist, kSufferTurn, kSufferSeconds))
                       .Append(platform::DOLocalRotate(*waist, glm::vec3(0.0f), kSufferSeconds));
}

void TintDead(GameControl& control, platform::Transform* mesh) {
    // Written before the mesh is checked, so the shared block carries the dead colour even when
    // nothing is drawn with it here.
    control.block.SetColor("_Color", kDeadTint);
    if (!mesh) return;
    if (auto* renderer = mesh->gameObject().GetComponentInChildren<platform::Renderer>(true))
        renderer->SetPropertyBlock(control.block);
}

void FreezeRagdoll(const platform::SceneObject& unit, const platform::Rigidbody* own) {
    for (platform::Rigidbody* body : unit.GetComponentsInChildren<platform::Rigidbody>(true))
        if (body != own) body->SetIsKinematic(true);
}

}  // namespace game
