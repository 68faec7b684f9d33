#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Ref.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace game {

class GameControl;

// The target of a player's homing shot. Each shooter carries it under these names, which the battle's code
// and tests read.
struct HomingTargetFields {
    // The enemy a homing shot follows.
    platform::Ref<platform::SceneObject> Cur_Target;
    // A fixed target; zero while the shot follows `Cur_Target`.
    glm::vec3 Cur_Target_Pos{0.0f};
    // The shooter's place, by which the target was chosen.
    int index = 0;
};

// Forgets the last shot's target.
void ClearTarget(HomingTargetFields& target);

// The entry at a shooter's place in a unit list: the place modulo the list's length (the only entry of a list
// of one). The list must not be empty.
const platform::Ref<platform::Transform>& EntryByPlace(
    const std::vector<platform::Ref<platform::Transform>>& list, int index);

// The homing target of a player's unit at the place `index` > 0 among the player's units. While the aim
// marker lies nearer the enemy fortress than the unit to its own fortress, the first three units per enemy
// follow an enemy by their place (`Cur_Target`); the others aim at a fixed point (`Cur_Target_Pos`), their
// own place on their fortress mirrored onto the enemy's. Needs the battle's fortresses, its aim marker and an
// enemy.
void ChooseTargetByPlace(const GameControl& control, const platform::Transform& shooter,
                         HomingTargetFields& target);

}  // namespace game
