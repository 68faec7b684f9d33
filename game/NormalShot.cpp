/*
 * Flies a shot by plain arithmetic: Star_Sprint turns the aim into a velocity and zeroes the
 * shot's clock, and NormalStep moves the node from that state, so a launch has to come before the
 * first step.
 */
#include "game/NormalShot.h"

#include <cmath>

#include <glm/gtx/rotate_vector.hpp>
#include <glm/trigonometric.hpp>

#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace game {
namespace {

constexpr float kPowerSpreadLow = 0.95f;
constexpr float kPowerSpreadHigh = 1.05f;
constexpr float kReducedPower = 0.75f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

bool NormalShotsWait() {
    const auto& camera = GameControl::I().Camera_Move;
    return camera && camera->move_Target == Move_Target::Is_Follow_self_Fortress;
}

void Star_Sprint(NormalShotFields& shot, float force, float angle, bool reducedPower) {
    shot.Power = -force * platform::Random::Range(kPowerSpreadLow, kPowerSpreadHigh);
    if (reducedPower) shot.Power *= kReducedPower;
    shot.dTime = 0.0f;
    shot.Angle = -angle;
    // The two negations cancel in y only: with a spread of 1, force 20 and angle 30 give Power -20
    // along (0.87, -0.5), so the shot leaves at about (-17.3, 10).
    shot.MoveSpeed = glm::rotateZ(glm::vec3(1.0f, 0.0f, 0.0f), glm::radians(-angle)) * shot.Power;
    shot.GritySpeed = glm::vec3(0.0f);
    shot.currentAngle = glm::vec3(0.0f, 90.0f, 0.0f);
    shot.IsOne = true;
}

void NormalStep(NormalShotFields& shot, platform::Transform& node, float step, float clock, float stride) {
    shot.dTime += clock * step;
    shot.GritySpeed.y = shot.Gravity * shot.dTime;
    node.SetPosition(node.position() + (shot.MoveSpeed + shot.GritySpeed) * step * stride);
    const float rise = shot.MoveSpeed.y + shot.GritySpeed.y;
    // Zero over zero would turn the pitch into NaN; a purely vertical shot passes and gets a
    // quarter turn.
    if (shot.MoveSpeed.x == 0.0f && rise == 0.0f) return;
    shot.currentAngle.x = -kDegreesPerRadian * std::atan(rise / shot.MoveSpeed.x);
    node.SetEulerAngles(shot.currentAngle);
}

}  // namespace game
