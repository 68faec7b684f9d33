#include "game/SimulateArrow.h"

#include "game/Bird.h"
#include "game/Hero_deadBody.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"

namespace game {
namespace {

[[maybe_unused]] const bool registered = platform::RegisterComponent<SimulateArrow, platform::Behaviour>(
    "game.SimulateArrow", SimulateArrow::ObjectTreeFields());

}  // namespace

void SimulateArrow::Show_LevelUp_Effect() {
    platform::Transform* effect = Level_Up_Effect.get(*this);
    if (!effect) return;
    effect->gameObject().SetActive(true);
    levelUp_.Kill();
    platform::Ref<platform::Transform> shown(effect);
    levelUp_ = platform::Sequence::Create()
                   .Append(platform::DOScale(transform(), kLevelUpScale, kLevelUpHalfSeconds))
                   .Append(platform::DOScale(transform(), kNormalScale, kLevelUpHalfSeconds))
                   .OnComplete([shown] {
                       if (shown) shown->gameObject().SetActive(false);
                   });
}

std::vector<platform::FieldAccessor> SimulateArrow::ObjectTreeFields() {
    return {QM_TREE_REF(SimulateArrow, dead_Body, dead_Body),
            QM_TREE_REF(SimulateArrow, dead_Body_PropertyBlock, dead_Body_PropertyBlock),
            QM_TREE_REF(SimulateArrow, dead_Body__Mesh, dead_Body__Mesh),
            QM_TREE_REF(SimulateArrow, hero_DeadBody, hero_DeadBody),
            QM_TREE_REF(SimulateArrow, Leg, Leg),
            QM_TREE_REF(SimulateArrow, Waist, Waist),
            QM_TREE_REF(SimulateArrow, Arm, Arm),
            QM_TREE_REF(SimulateArrow, lookat, lookat),
            QM_TREE_REF(SimulateArrow, _Bow, _Bow),
            QM_TREE_REF(SimulateArrow, Level_Up_Effect, Level_Up_Effect),
            QM_TREE_REF(SimulateArrow, _MeshBody, _MeshBody),
            QM_TREE_REF(SimulateArrow, Show_Attack, Show_Attack),
            QM_TREE_REF(SimulateArrow, start_Point, start_Point),
            platform::MemberField<SimulateArrow>("hp", &SimulateArrow::hp)};
}

}  // namespace game
