/*
 * Holds the shared steps of a homing shot's flight. AdvanceAlongLine places the virtual point,
 * AddFixedArc lifts it with the two lengths returned, and LookBack ends the step by storing the
 * position that the next step compares with. The functions keep nothing themselves: all state
 * lives in the caller's fields, and the clock is only read here.
 */
#include "game/HomingFlight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "platform/Transform.h"

namespace game {
namespace {

constexpr float kFortressDistanceSpeed = 0.2f;
constexpr int kHomingSpeedLow = 80;
constexpr int kHomingSpeedEnd = 100;
constexpr float kPlaceStagger = 0.01f;

}  // namespace

// A distance of 100, or -100, gives 20 plus the draw, so 100 to 119.
float PlayerHomingSpeed(const GameControl& control) {
    return std::abs(static_cast<float>(control.Fortress_Distance) * kFortressDistanceSpeed) +
           static_cast<float>(GameControl::getRandomNum(kHomingSpeedLow, kHomingSpeedEnd));
}

// fmod keeps the sign: x = 25 gives 0.025 and x = -25 gives -0.025.
float PlaceStaggeredCounter(const platform::Transform& shooter) {
    return std::fmod(shooter.position().x / 10.0f, 10.0f) * kPlaceStagger;
}

LineProgress AdvanceAlongLine(HomingLineFields& line, float speed) {
    const float L = glm::length(line.aimPoint - line.originPoint);
    // D is measured before the point moves, so the arc built from it lags one step behind.
    const float D = glm::length(line.aimPoint - line.myVirtualPosition);
    // With counter 0.5, speed 100 and L 200, t is 0.25, a quarter of the way.
    const float t = L > 0.0f ? line.counter * speed / L : 1.0f;
    line.myVirtualPosition = glm::mix(line.originPoint, line.aimPoint, std::clamp(t, 0.0f, 1.0f));
    return {L, D};
}

float ArcShare(float L, float D) {
    return std::sin(glm::pi<float>() * (L - D) / L);
}

glm::vec3 Lifted(const glm::vec3& point, float h) {
    return point + glm::vec3(0.0f, h, 0.0f);
}

glm::vec3 AddFixedArc(const HomingLineFields& line, float L, float D, float& ballisticOffset, float arcFactor,
                      float arcHeight) {
    // The incoming offset is just a switch: zero or less turns the arc off, and a positive value
    // is overwritten below.
    if (ballisticOffset <= 0.0f || L <= 0.0f) return line.myVirtualPosition;
    ballisticOffset = arcFactor;
    return Lifted(line.myVirtualPosition, arcHeight * ballisticOffset * ArcShare(L, D));
}

// Call it before LookBack, which makes both heights equal and the test false.
bool FallsAfter(const HomingLineFields& line, float after, const platform::Transform& shot) {
    return line.counter > after && line.myPreviousPosition.y > shot.position().y;
}

void HandCameraToEnemyOnFall(const HomingLineFields& line, float after, const platform::Transform& shot,
                             bool& Camera_Move_Lock) {
    if (!Camera_Move_Lock || !FallsAfter(line, after, shot)) return;
    if (const auto& camera = GameControl::I().Camera_Move)
        camera->move_Target = Move_Target::Is_Follow_enemy_Fortress;
    // Cleared even without a camera, so the hand-over is not tried again.
    Camera_Move_Lock = false;
}

void LookBack(HomingLineFields& line, platform::Transform& shot) {
    shot.LookAt(line.myPreviousPosition);
    line.myPreviousPosition = shot.position();
}

}  // namespace game
