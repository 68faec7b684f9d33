/*
 * Sets up an enemy shot from the battle's shared scene references and works out where a planned
 * miss comes down. A reference that is unset skips the step that needs it.
 */
#include "game/EnemyShot.h"

#include "game/GameControl.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace game {

void StartEnemyShot(GameControl& control, EnemyShotFields& shot, bool isRight) {
    shot._isRight = isRight;
    shot.Cur_Target.Reset();
    shot.target = control.Enemy_Target ? &control.Enemy_Target->gameObject() : nullptr;
    if (control.Enemy_Target && control._Fortress)
        control.Enemy_Target->SetPosition(control._Fortress->position() + control._error_Pos);
    if (control._Enemy_Fortress) shot.All_Star_Point = control._Enemy_Fortress->position();
}

glm::vec3 MissAimPoint(const glm::vec3& miss, const glm::vec3& shotAt, const glm::vec3& All_Star_Point,
                       float missHeight) {
    // A launch at x 7 from a fortress at x 5 moves a marker at x 10 to 12.
    return glm::vec3(miss.x + (shotAt.x - All_Star_Point.x), missHeight,
                     miss.z + (shotAt.z - All_Star_Point.z));
}

}  // namespace game
