#pragma once

#include <glm/vec3.hpp>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace game {

// What the battle camera follows.
enum class Move_Target {
    none = 0,
    Is_Follow_self_arrow = 1,
    Is_Follow_enemy_arrow = 2,
    Is_Follow_self_Fortress = 3,
    Is_Follow_enemy_Fortress = 4,
};

// The battle camera's controller: it follows the fortress, the arrows and the enemy, and hands the turn over.
class Camera_Move : public platform::Behaviour {
public:
    Move_Target move_Target = Move_Target::none;
    float move_camera_pos_X = 0.0f;
    float move_camera_pos_Y = 0.0f;
    float move_camera_pos_Z = 145.0f;
    glm::vec3 Cur_camera_Pos{0.0f};
    platform::Ref<platform::Transform> Follow_Target_arrow;
    bool Is_Follow_arrow = false;
};

}  // namespace game
