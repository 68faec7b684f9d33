#pragma once

#include <glm/vec3.hpp>

namespace platform {
class Transform;
}

namespace game {

// The normal shot that the player's archers, the saviours and the cannon take: launched from the aim's force
// and angle and integrated by hand every physics step under a fixed gravity. Each of them carries this state
// under these names, which the battle's code, its tests and the shot's projectile read.
struct NormalShotFields {
    // The shot's clock runs this much faster than the step, and the shot moves twice its velocity.
    static constexpr float kNormalClock = 4.5f;
    static constexpr float kNormalStride = 2.0f;

    // The signed launch speed.
    float Power = 10.0f;
    // The last launch angle, negated, in degrees.
    float Angle = 45.0f;
    float Gravity = -10.0f;
    glm::vec3 MoveSpeed{0.0f};
    // Only its y is used.
    glm::vec3 GritySpeed{0.0f};
    // The flight's own clock.
    float dTime = 0.0f;
    // The Euler angles given to the shot.
    glm::vec3 currentAngle{0.0f};
    // The shot may move; its projectile clears it when it lands.
    bool IsOne = false;
};

// True while the camera follows the player's fortress: a normal shot in flight stands still until it moves
// on.
bool NormalShotsWait();

// Launches a normal shot from the aim: the power is the force spread by one draw of platform::Random, cut by
// a quarter for a reduced shot, along the x axis turned about z by the negated angle; it may move.
void Star_Sprint(NormalShotFields& shot, float force, float angle, bool reducedPower);

// One physics step of a normal shot: its clock runs `clock` times faster than the step, gravity builds up
// over that clock, the node moves `stride` times the velocity and pitches along it. A shot with neither
// sideways speed nor rise keeps its pitch.
void NormalStep(NormalShotFields& shot, platform::Transform& node, float step, float clock, float stride);

}  // namespace game
