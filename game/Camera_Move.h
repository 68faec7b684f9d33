#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace game {

class Bird;

// What the battle camera follows.
enum class Move_Target {
    none = 0,
    Is_Follow_self_arrow = 1,
    Is_Follow_enemy_arrow = 2,
    Is_Follow_self_Fortress = 3,
    Is_Follow_enemy_Fortress = 4,
};

// The battle camera's controller: it follows the fortress, the arrows and the enemy, and hands the turn over.
// Its watches and the enemy's wait run on the update manager, so that stopping every routine there (a
// hand-over, the level set-up) cancels them together.
class Camera_Move : public platform::Behaviour {
public:
    // The player's watch: steps before the turn passes anyway, and their lengths with and without arrows.
    static constexpr int kSelfWatchSteps = 15;
    static constexpr float kSelfWatchStep = 0.75f;
    static constexpr float kSelfWatchStepNoArrows = 0.5f;
    static constexpr float kLandedWait = 1.0f;
    static constexpr float kEnemyWait = 3.0f;
    static constexpr float kEnemyWatchStep = 3.0f;
    // An arrow below this height is out of the battle.
    static constexpr float kLostHeight = -50.0f;
    static constexpr float kReturnSeconds = 0.3f;

    Move_Target move_Target = Move_Target::none;
    float move_camera_pos_X = 0.0f;
    float move_camera_pos_Y = 0.0f;
    float move_camera_pos_Z = 145.0f;
    glm::vec3 Cur_camera_Pos{0.0f};
    platform::Ref<platform::Transform> Follow_Target_arrow;
    bool Is_Follow_arrow = false;

    void FixedUpdate() override;

    // The player has shot: follow the shot and watch it.
    void ChangeTo_self_arrow();
    // Go to the enemy fortress and start the enemy turn's wait.
    void ChangeTo_enemy_Fortress();
    // Follow the enemy's shot and watch it.
    void ChangeTo_enemy_arrow();
    // Return to the player's fortress and give the player the turn.
    void ChangeTo_self_Fortress();

    // The first arrow of the side has landed or left the battle.
    static bool FirstArrowDone(const std::vector<platform::Ref<Bird>>& arrows);

private:
    void FollowArrow(float z);
    void FollowSelfFortress();
    void FollowEnemyFortress();
    void Place(const glm::vec3& position);

    static platform::Routine Self_arrow_Miss(platform::Ref<Camera_Move> self);
    static platform::Routine wait_one(platform::Ref<Camera_Move> self);
    static platform::Routine Enemy_arrow_Miss(platform::Ref<Camera_Move> self);
    static void StartOnUpdateManager(platform::Routine routine);
};

}  // namespace game
