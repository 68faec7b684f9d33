/*
 * Runs the battle camera as a state machine in which the camera's state also decides whose turn it
 * is. FixedUpdate eases the camera towards whatever move_Target names, while the ChangeTo_ methods
 * switch the state, send the turn's messages and start a timed routine on the update manager. A
 * round goes from self_arrow to enemy_Fortress, through wait_one, to enemy_arrow and back to
 * self_Fortress. A flight can end in two ways, by the camera reaching the opposite fortress or by
 * the watch routine deciding; a hand-over to either fortress stops the update manager's routines,
 * so the slower way is cancelled.
 */
#include "game/Camera_Move.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "game/Bird.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/tween/TransformTweens.h"

QUELLMOOR_COMPONENT("game.Camera_Move", game::Camera_Move, platform::Behaviour)

namespace game {
namespace {

constexpr float kSelfArrowZ = 200.0f;
constexpr float kEnemyArrowZ = 120.0f;
constexpr float kArrowAbove = 10.0f;
// The follow factors are the share of the remaining distance covered in one fixed step: at 0.5 a
// gap of 8 shrinks to 4, 2 and 1 in three steps. They depend on the fixed step rate, so calling
// the follow methods per rendered frame would change the camera's speed.
constexpr float kArrowFollow = 0.5f;
constexpr float kArrowFollowZ = 0.05f;
constexpr float kFortressY = 80.0f;
constexpr float kFortressFollow = 0.05f;
constexpr float kEnemyFortressZ = 180.0f;
constexpr float kEnemyFortressFollowZ = 0.1f;
// The camera pulls back as the player draws harder, quickly on the first levels and slowly later.
constexpr float kForcePullBack = 0.8f;
constexpr float kSelfFortressZ = 130.0f;
constexpr float kPullBackEarly = 0.1f;
constexpr float kPullBackLate = 0.03f;
constexpr int kLateLevel = 10;
constexpr int kBeginnerLastLevel = 1;

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

void Send(const char* name) {
    framework::MsgDispatcher::SendMessage(name);
}

void StopUpdateManagerRoutines() {
    framework::UpdateManager::Instance().StopAllRoutines();
}

}  // namespace

void Camera_Move::FixedUpdate() {
    switch (move_Target) {
        case Move_Target::Is_Follow_self_arrow:
            if (!Follow_Target_arrow) return;
            FollowArrow(kSelfArrowZ);
            // The enemy stands at the lower x, so the player's shot carries the camera down in x
            // and the enemy's shot carries it up. The test uses the camera's x, which trails the
            // arrow because of the easing.
            if (GameControl::I()._Enemy_Fortress &&
                transform().position().x <= GameControl::I()._Enemy_Fortress->position().x)
                ChangeTo_enemy_Fortress();
            return;
        case Move_Target::Is_Follow_enemy_arrow:
            if (!Follow_Target_arrow) return;
            FollowArrow(kEnemyArrowZ);
            if (GameControl::I()._Fortress &&
                transform().position().x >= GameControl::I()._Fortress->position().x &&
                move_Target == Move_Target::Is_Follow_enemy_arrow)
                ChangeTo_self_Fortress();
            return;
        case Move_Target::Is_Follow_self_Fortress:
            FollowSelfFortress();
            return;
        case Move_Target::Is_Follow_enemy_Fortress:
            FollowEnemyFortress();
            return;
        case Move_Target::none:
            return;
    }
}

// Works from the transform's present position, and stores x and y so that FollowEnemyFortress can
// carry on from them after the switch.
void Camera_Move::FollowArrow(float z) {
    const glm::vec3 p = transform().position();
    const glm::vec3 a = Follow_Target_arrow->position();
    move_camera_pos_X = Lerp(p.x, a.x, kArrowFollow);
    move_camera_pos_Y = Lerp(p.y, a.y + kArrowAbove, kArrowFollow);
    Cur_camera_Pos = glm::vec3(move_camera_pos_X, move_camera_pos_Y, Lerp(p.z, z, kArrowFollowZ));
    transform().SetPosition(Cur_camera_Pos);
}

void Camera_Move::FollowSelfFortress() {
    GameControl& control = GameControl::I();
    const glm::vec3 p = transform().position();
    const float pull = control.LEVEL() < kLateLevel ? kPullBackEarly : kPullBackLate;
    // With F at 50 the goal is 50 * 0.8 + 130 = 170. From z 130 one step moves 4 units below level
    // 10, but 1.2 from level 10 on.
    move_camera_pos_Z = Lerp(p.z, control.F * kForcePullBack + kSelfFortressZ, pull);
    move_camera_pos_Y = Lerp(p.y, kFortressY, kFortressFollow);
    move_camera_pos_X = Lerp(p.x, control.Camera_Oir_Pos.x, kFortressFollow);
    Place(glm::vec3(move_camera_pos_X, move_camera_pos_Y, move_camera_pos_Z));
}

// Eases from the stored move_camera_pos values, not from the transform. Without an enemy fortress
// x stays where it is while y and z still settle.
void Camera_Move::FollowEnemyFortress() {
    const auto& fortress = GameControl::I()._Enemy_Fortress;
    move_camera_pos_Z = Lerp(move_camera_pos_Z, kEnemyFortressZ, kEnemyFortressFollowZ);
    move_camera_pos_Y = Lerp(move_camera_pos_Y, kFortressY, kFortressFollow);
    if (fortress) move_camera_pos_X = Lerp(move_camera_pos_X, fortress->position().x, kFortressFollow);
    Place(glm::vec3(move_camera_pos_X, move_camera_pos_Y, move_camera_pos_Z));
}

void Camera_Move::Place(const glm::vec3& position) {
    Cur_camera_Pos = position;
    transform().SetPosition(position);
}

// Looks at the front arrow alone. An empty list or a null first entry counts as not done, so a
// watch without arrows ends by its step limit or its own check instead.
bool Camera_Move::FirstArrowDone(const std::vector<platform::Ref<Bird>>& arrows) {
    if (arrows.empty() || !arrows.front()) return false;
    const Bird& first = *arrows.front();
    return first._landing || first.transform().position().y < kLostHeight;
}

// These routines belong to the update manager and can outlive the camera. That is why each takes a
// Ref by value and tests it again after waiting, before touching the camera.
void Camera_Move::StartOnUpdateManager(platform::Routine routine) {
    platform::StartRoutine(&framework::UpdateManager::Instance(), std::move(routine));
}

void Camera_Move::ChangeTo_self_arrow() {
    GameControl& control = GameControl::I();
    const glm::vec3 p = transform().position();
    move_camera_pos_X = p.x;
    move_camera_pos_Y = p.y;
    // A saviour's shot takes precedence over the first arrow. When neither exists,
    // Follow_Target_arrow keeps its earlier value.
    if (control.SelfSaviour_AttackTrans)
        Follow_Target_arrow = control.SelfSaviour_AttackTrans;
    else if (!control.Cur_self_Bird.empty() && control.Cur_self_Bird.front())
        Follow_Target_arrow = &control.Cur_self_Bird.front()->transform();
    // The state must be set before the watch starts, since the watch's loop runs only while this
    // state holds.
    move_Target = Move_Target::Is_Follow_self_arrow;
    StartOnUpdateManager(Self_arrow_Miss(this));
    control._Bout = Bout::none;
    Send(GameEvent::CLEAR_ENEMY_DEADBODY);
}

// Ends the player's turn when the first arrow is done, after a further second to show the landing,
// or when the steps run out. Fifteen steps last 11.25 s with arrows in the list and 7.5 s without.
// If the state changes during a wait, the loop ends without a verdict.
platform::Routine Camera_Move::Self_arrow_Miss(platform::Ref<Camera_Move> self) {
    int steps = 0;
    bool watchOver = false;
    while (self && self->move_Target == Move_Target::Is_Follow_self_arrow) {
        ++steps;
        const bool hasArrows = !GameControl::I().Cur_self_Bird.empty();
        co_await platform::WaitForSeconds{hasArrows ? kSelfWatchStep : kSelfWatchStepNoArrows};
        if (FirstArrowDone(GameControl::I().Cur_self_Bird)) {
            co_await platform::WaitForSeconds{kLandedWait};
            watchOver = true;
            break;
        }
        if (steps >= kSelfWatchSteps) {
            watchOver = true;
            break;
        }
    }
    if (!self) co_return;
    if (watchOver && self->move_Target == Move_Target::Is_Follow_self_arrow) self->ChangeTo_enemy_Fortress();
    // A homing shot that started to fall, or the switch just above, lands here: the enemy's wait (re)starts.
    if (self->move_Target == Move_Target::Is_Follow_enemy_Fortress) self->ChangeTo_enemy_Fortress();
    co_await platform::NextFrame{};
}

void Camera_Move::ChangeTo_enemy_Fortress() {
    GameControl& control = GameControl::I();
    for (int* used : {&control.saviour_1_Skill_UseCount, &control.saviour_2_Skill_UseCount,
                      &control.saviour_3_Skill_UseCount})
        if (*used != -1) *used = 0;
    // Stopping has to come before wait_one is started, or the new wait would be cancelled with the
    // old routines. It also makes a repeated call restart the wait instead of adding a second
    // enemy shot.
    StopUpdateManagerRoutines();
    move_Target = Move_Target::Is_Follow_enemy_Fortress;
    Send(GameEvent::REFRESH_ONENEMY);
    StartOnUpdateManager(wait_one(this));
}

// Fires the enemy's shot after the 3 s wait and chooses its kind from the counters. The check
// after the wait drops the shot if the camera already follows an enemy arrow.
platform::Routine Camera_Move::wait_one(platform::Ref<Camera_Move> self) {
    if (!self || self->move_Target != Move_Target::Is_Follow_enemy_Fortress) co_return;
    co_await platform::WaitForSeconds{kEnemyWait};
    if (!self || self->move_Target == Move_Target::Is_Follow_enemy_arrow) co_return;
    GameControl& control = GameControl::I();
    control.Set_Temp_Self_List_Data();
    ++control.bout_Count;
    const auto miss = framework::MsgDispatcher::Args(false);
    // Misses are used up first, then the launches without an argument. With _L = 2 and _R = 1,
    // starting from spent counters, the shots are miss, miss, plain launch, and then a new cycle.
    if (control._temp_L >= 1) {
        --control._temp_L;
        control.Error_Pos();
        framework::MsgDispatcher::SendMessage(GameEvent::_Enemy_LAUNCH, miss);
    } else if (control._temp_R >= 1) {
        --control._temp_R;
        framework::MsgDispatcher::SendMessage(GameEvent::_Enemy_LAUNCH);
    } else {
        // A new cycle opens with a miss at the point already chosen.
        control._temp_R = control._R;
        // The shot fired here is already one of the _L misses, hence the minus one. An _L of 0
        // gives -1, which the >= 1 test treats as none left.
        control._temp_L = control._L - 1;
        framework::MsgDispatcher::SendMessage(GameEvent::_Enemy_LAUNCH, miss);
    }
    // Comes after the launch message because it reads the enemy's current arrows and boss shot to
    // pick what to follow. The handlers have run by then, so the camera is tested once more.
    if (self) self->ChangeTo_enemy_arrow();
}

void Camera_Move::ChangeTo_enemy_arrow() {
    GameControl& control = GameControl::I();
    Send(GameEvent::REFRESH_ARROWTYPE);
    control.Boom_Bird.clear();
    const glm::vec3 p = transform().position();
    move_camera_pos_X = p.x;
    move_camera_pos_Y = p.y;
    if (control.EnemyBOSS_AttackTrans)
        Follow_Target_arrow = control.EnemyBOSS_AttackTrans;
    else if (!control.Cur_enemy_Bird.empty() && control.Cur_enemy_Bird.front())
        Follow_Target_arrow = &control.Cur_enemy_Bird.front()->transform();
    // Set ahead of the watch, which idles frame by frame in any other state.
    move_Target = Move_Target::Is_Follow_enemy_arrow;
    StartOnUpdateManager(Enemy_arrow_Miss(this));
    control._Bout = Bout::none;
    Send(GameEvent::CLEAR_SELF_DEADBODY);
}

// Hands the turn back after a single 3 s step. If the first arrow is done by then, another second
// passes first; if it is still flying, the hand-over is immediate. The state is tested after each
// wait, because the camera may have reached the player's fortress in the meantime and handed over
// already.
platform::Routine Camera_Move::Enemy_arrow_Miss(platform::Ref<Camera_Move> self) {
    int steps = 0;
    while (self) {
        const GameControl& control = GameControl::I();
        // A boss keeps the watch going even with an empty arrow list, since its shot is followed
        // through EnemyBOSS_AttackTrans.
        if (control.Cur_enemy_Bird.empty() && !control.Enemy_BOSS) {
            // No enemy arrow flies and none will land: the turn would never come back, so it does now.
            co_await platform::NextFrame{};
            if (self && self->move_Target == Move_Target::Is_Follow_enemy_arrow) {
                framework::CLog::Warning("敌方没有可以观察的箭，回合交还玩家");
                self->ChangeTo_self_Fortress();
            }
            co_return;
        }
        if (self->move_Target != Move_Target::Is_Follow_enemy_arrow) {
            co_await platform::NextFrame{};
            continue;
        }
        ++steps;
        co_await platform::WaitForSeconds{kEnemyWatchStep};
        if (!self) co_return;
        if (FirstArrowDone(GameControl::I().Cur_enemy_Bird)) {
            co_await platform::WaitForSeconds{kLandedWait};
            if (self && self->move_Target == Move_Target::Is_Follow_enemy_arrow)
                self->ChangeTo_self_Fortress();
            co_await platform::NextFrame{};
            co_return;
        }
        if (steps >= 1 && self->move_Target == Move_Target::Is_Follow_enemy_arrow) {
            self->ChangeTo_self_Fortress();
            co_await platform::NextFrame{};
            co_return;
        }
    }
}

void Camera_Move::ChangeTo_self_Fortress() {
    GameControl& control = GameControl::I();
    if (control.LEVEL() <= kBeginnerLastLevel) Send(GameEvent::SHOE_NEWHAND_SPINE);
    // Compares with the old state, so it must stay above the assignment below. A repeated call
    // while already at the player's fortress does not send the message again.
    if (move_Target != Move_Target::Is_Follow_self_Fortress) Send(GameEvent::SHOW_BOOMPROP_ICON);
    StopUpdateManagerRoutines();
    move_Target = Move_Target::Is_Follow_self_Fortress;
    Cur_camera_Pos = control.Camera_Oir_Pos;
    control._Bout = Bout::self;
    // Keeps the present z as the tween's goal, leaving the depth to FollowSelfFortress, which
    // derives it from the draw force.
    const glm::vec3 home(control.Camera_Oir_Pos.x, control.Camera_Oir_Pos.y, transform().position().z);
    platform::DOMove(transform(), home, kReturnSeconds);
    Send(GameEvent::SHOW_LAST_LINE);
    Send(GameEvent::REFRESH_ONSELF);
}

}  // namespace game
