/*
 * Decides what a player's shot flies at, either an enemy unit or a fixed point.
 * ChooseTargetByPlace writes just one of the two target fields and leaves the other alone, so
 * ClearTarget has to run before a new choice.
 */
#include "game/HomingTarget.h"

#include <cmath>

#include "game/GameControl.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace game {
namespace {

constexpr int kTargetsPerEnemy = 3;
constexpr float kMirrorScale = 1.8f;
constexpr float kMirrorDrop = -2.0f;

}  // namespace

void ClearTarget(HomingTargetFields& target) {
    target.Cur_Target.Reset();
    target.Cur_Target_Pos = glm::vec3(0.0f);
}

const platform::Ref<platform::Transform>& EntryByPlace(
    const std::vector<platform::Ref<platform::Transform>>& list, int index) {
    const int count = static_cast<int>(list.size());
    // Place 5 in a list of 3 gives entry 2.
    return list[static_cast<std::size_t>(count == 1 ? 0 : index % count)];
}

void ChooseTargetByPlace(const GameControl& control, const platform::Transform& shooter,
                         HomingTargetFields& target) {
    const auto& enemies = control.Cur_Enemy_heros_List;
    const int count = static_cast<int>(enemies.size());
    const float d1 = std::abs(control.Self_Target->position().x - control._Enemy_Fortress->position().x);
    const float d2 = std::abs(control._Fortress->position().x - shooter.position().x);
    // With 2 enemies the places below 6 qualify. An empty list makes the limit 0, which keeps
    // EntryByPlace from dividing by zero.
    if (d1 < d2 && target.index < kTargetsPerEnemy * count) {
        // An entry whose reference is empty falls through to the fixed point.
        if (const auto& entry = EntryByPlace(enemies, target.index)) {
            target.Cur_Target = &entry->gameObject();
            return;
        }
    }
    const glm::vec3 local = shooter.localPosition();
    // A local place of (1, y, 2) lands at (1.8, -2, 3.6) from the enemy fortress; the unit's own
    // height is ignored.
    target.Cur_Target_Pos = control._Enemy_Fortress->position() +
                            glm::vec3(kMirrorScale * local.x, kMirrorDrop, kMirrorScale * local.z);
}

}  // namespace game
