#include "game/NormalShot.h"

#include "game/Camera_Move.h"
#include "game/GameControl.h"

namespace game {

bool NormalShotsWait() {
    const auto& camera = GameControl::I().Camera_Move;
    return camera && camera->move_Target == Move_Target::Is_Follow_self_Fortress;
}

}  // namespace game
