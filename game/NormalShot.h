#pragma once

#include <cmath>
#include <concepts>

#include <glm/gtx/rotate_vector.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "platform/Random.h"
#include "platform/Transform.h"

namespace game {

// The normal shot that the player's archers, the saviours and the cannon take: launched from the aim's force
// and angle and integrated by hand every physics step under a fixed gravity. Each shooter keeps the shot's
// state in its own fields of these names; the functions below work on them.
template <class T>
concept NormalShooter = requires(T& shooter) {
    requires std::same_as<decltype(shooter.Power), float> && std::same_as<decltype(shooter.Angle), float> &&
        std::same_as<decltype(shooter.Gravity), float> && std::same_as<decltype(shooter.dTime), float> &&
        std::same_as<decltype(shooter.MoveSpeed), glm::vec3> &&
        std::same_as<decltype(shooter.GritySpeed), glm::vec3> &&
        std::same_as<decltype(shooter.currentAngle), glm::vec3> &&
        std::same_as<decltype(shooter.IsOne), bool>;
};

inline constexpr float kPowerSpreadLow = 0.95f;
inline constexpr float kPowerSpreadHigh = 1.05f;
inline constexpr float kReducedPower = 0.75f;
inline constexpr float kDegreesPerRadian = 57.29578f;

// True while the camera follows the player's fortress: a normal shot in flight stands still until it moves
// on.
bool NormalShotsWait();

// Launches a normal shot from the aim: the power is the force spread by one draw of platform::Random, cut by
// a quarter for a reduced shot, along the x axis turned about z by the negated angle; the shot may move.
template <NormalShooter T>
void Star_Sprint(T& shooter, float force, float angle, bool reducedPower) {
    shooter.Power = -force * platform::Random::Range(kPowerSpreadLow, kPowerSpreadHigh);
    if (reducedPower) shooter.Power *= kReducedPower;
    shooter.dTime = 0.0f;
    shooter.Angle = -angle;
    shooter.MoveSpeed = glm::rotateZ(glm::vec3(1.0f, 0.0f, 0.0f), glm::radians(-angle)) * shooter.Power;
    shooter.GritySpeed = glm::vec3(0.0f);
    shooter.currentAngle = glm::vec3(0.0f, 90.0f, 0.0f);
    shooter.IsOne = true;
}

// One physics step of a normal shot: its clock runs `clock` times faster than the step, gravity builds up
// over that clock, the shot moves `stride` times its velocity and pitches along it. A shot with neither
// sideways speed nor rise keeps its pitch.
template <NormalShooter T>
void NormalStep(T& shooter, platform::Transform& shot, float step, float clock, float stride) {
    shooter.dTime += clock * step;
    shooter.GritySpeed.y = shooter.Gravity * shooter.dTime;
    shot.SetPosition(shot.position() + (shooter.MoveSpeed + shooter.GritySpeed) * step * stride);
    const float rise = shooter.MoveSpeed.y + shooter.GritySpeed.y;
    if (shooter.MoveSpeed.x == 0.0f && rise == 0.0f) return;
    shooter.currentAngle.x = -kDegreesPerRadian * std::atan(rise / shooter.MoveSpeed.x);
    shot.SetEulerAngles(shooter.currentAngle);
}

}  // namespace game
