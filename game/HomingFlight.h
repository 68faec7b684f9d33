#pragma once

#include <glm/vec3.hpp>

namespace platform {
class Transform;
}

namespace game {

class GameControl;

// The homing flight that the player's archers, the saviours and their extra arrows, the cannon, the enemy
// archers and the boss's spear all take: a virtual point runs along the straight line from the shot's origin
// to its aim point, the shot is drawn above it on a sine arc and turns to look back along its path. The
// clock's rate, the speed, the arc's factor and who hands the camera or the turn on stay with each shooter.

// The homing line's state. Each shooter carries it under these names, which the battle's code and tests read.
struct HomingLineFields {
    // The flight's clock.
    float counter = 0.0f;
    // Added to an aimed target's position.
    glm::vec3 excursion{0.0f, -3.0f, 0.0f};
    glm::vec3 originPoint{0.0f};
    glm::vec3 aimPoint{0.0f};
    // The point on the straight line from origin to aim.
    glm::vec3 myVirtualPosition{0.0f};
    // Where the shot was one step earlier.
    glm::vec3 myPreviousPosition{0.0f};
};

// The line's length and the distance the virtual point still had to go before this step, as the arc needs.
struct LineProgress {
    float L = 0.0f;
    float D = 0.0f;
};

// Moves the virtual point to where `counter` x `speed` has brought it along the line, kept between the line's
// ends (a counter staggered below zero waits at the origin). A line of no length puts it at the aim point.
LineProgress AdvanceAlongLine(HomingLineFields& line, float speed);

// The sine arc's share at the virtual point: 0 at both ends of the line, 1 half way. Only for a line of some
// length.
float ArcShare(float L, float D);

// The point raised by `h`.
glm::vec3 Lifted(const glm::vec3& point, float h);

// The arc of a fixed factor: a positive `ballisticOffset` is set to `arcFactor` and raises the virtual point
// by `arcHeight` x `arcFactor` x the arc's share; without a factor, or on a line of no length, the shot flies
// on the line itself.
glm::vec3 AddFixedArc(const HomingLineFields& line, float L, float D, float& ballisticOffset, float arcFactor,
                      float arcHeight);

// True once the shot has come down since the previous step, after `after` of its clock.
bool FallsAfter(const HomingLineFields& line, float after, const platform::Transform& shot);

// A player's homing shot that falls after `after` of its clock turns the camera to follow the enemy fortress,
// once per shot: `Camera_Move_Lock` is cleared.
void HandCameraToEnemyOnFall(const HomingLineFields& line, float after, const platform::Transform& shot,
                             bool& Camera_Move_Lock);

// The shot turns to look back at where it was a step ago, which then becomes where it is now.
void LookBack(HomingLineFields& line, platform::Transform& shot);

// The speed of a player's homing shot: a fifth of the fortresses' distance and a random 80 to 99 (one draw of
// GameControl::getRandomNum).
float PlayerHomingSpeed(const GameControl& control);

// The homing clock a player's shooter starts its turn with: staggered by its place, between -0.1 and 0.1.
float PlaceStaggeredCounter(const platform::Transform& shooter);

}  // namespace game
