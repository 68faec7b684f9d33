#pragma once

#include <glm/vec3.hpp>

#include "platform/Ref.h"

namespace platform {
class SceneObject;
}

namespace game {

class GameControl;

// The enemy side's shot, an enemy archer's arrow or the boss's spear: it flies the homing line at one of the
// player's units, or wide as a planned miss at the miss marker that the turn order places. Each enemy
// shooter carries this state under these names, which the battle's code, its tests and the shot's
// projectile read.
struct EnemyShotFields {
    static constexpr float kArcHeight = 150.0f;
    static constexpr float kArcFactor = 0.5f;
    // An aimed shot hands the turn back once it falls after this much of its clock.
    static constexpr float kFallHandBack = 0.5f;
    static constexpr float kHandBackSeconds = 0.5f;
    // A planned miss comes down this low beside the player's fortress.
    static constexpr float kMissHeight = -30.0f;

    // Drawn anew for each shot.
    float speed = 0.5f;
    // The arc's factor.
    float ballisticOffset = 0.5f;
    // The miss marker's object: the flight runs only while it is set.
    platform::Ref<platform::SceneObject> target;
    // The player's unit an aimed shot follows.
    platform::Ref<platform::SceneObject> Cur_Target;
    // The enemy fortress's position at the launch.
    glm::vec3 All_Star_Point{0.0f};
    bool sw = false;
    // Cleared when the shot lands.
    bool IsOne = true;
    // The shot is aimed, not a planned miss.
    bool _isRight = false;
    // The shot has not yet handed the turn back.
    bool Camera_Move_Lock = false;
    // This shooter plays the shot's sounds.
    bool show_audio = false;
};

// Starts an enemy shot, aimed or not, with no target yet: `target` takes the miss marker, which moves to the
// player's fortress shifted by the turn's error offset, and `All_Star_Point` the enemy fortress's position.
void StartEnemyShot(GameControl& control, EnemyShotFields& shot, bool isRight);

// The aim point of a planned miss: the miss marker shifted by the shot's own offset from the enemy fortress,
// at `missHeight`.
glm::vec3 MissAimPoint(const glm::vec3& miss, const glm::vec3& shotAt, const glm::vec3& All_Star_Point,
                       float missHeight);

}  // namespace game
