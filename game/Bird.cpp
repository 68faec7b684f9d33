#include "game/Bird.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<Bird, platform::Behaviour>("game.Bird", Bird::ObjectTreeFields());

}  // namespace

void Bird::Awake() {
    rigidbody = gameObject().GetComponent<platform::Rigidbody>();
    if (platform::TrailRenderer* shownTrail = trail.get(*this)) shownTrail->SetEnabled(false);
}

std::vector<platform::FieldAccessor> Bird::ObjectTreeFields() {
    return {QM_TREE_REF(Bird, trail, trail), QM_TREE_REF(Bird, collider, collider),
            QM_TREE_REF(Bird, Effect_Boom, Effect_Boom), QM_TREE_REF(Bird, ori_Parent, ori_Parent)};
}

}  // namespace game
