/*
 * Moves a target through a list of random offsets around its start. Startup captures the start
 * through begin_ and draws the points once; Apply then only interpolates between neighbouring
 * points, so a given position yields the same offset however often it is asked for.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenManager.h"

namespace platform::detail {
namespace {

// A uniform height and a uniform turn spread directions evenly over the sphere, because equal
// bands of height have equal area.
glm::vec3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<float> height(-1.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 2.0f * glm::pi<float>());
    const float z = height(random);
    const float a = turn(random);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// A unit vector at right angles to the given one, in a random direction around it.
glm::vec3 RandomPerpendicular(const glm::vec3& d, std::mt19937& random) {
    glm::vec3 axis = glm::cross(d, RandomDirection(random));
    // Nearly parallel vectors give a cross product too short to normalize. The x axis then stands
    // in, or the y axis when d itself lies close to x.
    if (glm::dot(axis, axis) < 1e-8f)
        axis = glm::cross(d, std::abs(d.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    return glm::normalize(axis);
}

}  // namespace

ShakeTween::ShakeTween(Begin begin, double seconds, const ShakeSettings& settings)
    : begin_(std::move(begin)), settings_(settings) {
    duration = seconds;
}

void ShakeTween::Startup() {
    if (!target.alive()) return;
    setOffset_ = begin_();
    MakePoints(TweenManager::Get().random());
}

void ShakeTween::MakePoints(std::mt19937& random) {
    // A vibrato of 10 over 0.5 seconds gives 5 points. The minimum of 2 keeps the divisor count -
    // 1 below from being zero.
    const int count = std::max(2, static_cast<int>(settings_.vibrato * duration));
    std::uniform_real_distribution<float> swing(-settings_.randomness, settings_.randomness);
    points_.clear();
    glm::vec3 direction = RandomDirection(random);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // Back across the start, turned away by up to the randomness.
            const glm::vec3 axis = RandomPerpendicular(direction, random);
            // With a randomness of 0 the shake swings back and forth along one line.
            direction = glm::angleAxis(glm::radians(swing(random)), axis) * -direction;
        }
        // With 5 points the factors are 1, 0.75, 0.5 and 0.25, and the closing zero point follows.
        const float decay =
            settings_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        points_.push_back(settings_.strength * direction * decay);
    }
    points_.emplace_back(0.0f);
}

void ShakeTween::Apply(double loopPosition, int loopIndex) {
    if (!target.alive() || !setOffset_ || points_.empty()) return;
    double position = loopPosition;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) position = duration - position;
    const double segment = duration / static_cast<double>(points_.size());
    // A zero duration would divide by zero below, so the shake goes straight to its closing
    // offset.
    if (segment <= 0.0) {
        setOffset_(points_.back());
        return;
    }
    // At the very end position / segment equals the number of points, so the index is capped. With
    // 5 points in 0.5 seconds, position 0.25 gives index 2 and within 0.5, halfway from points_[1]
    // to points_[2].
    const auto index = std::min(points_.size() - 1, static_cast<std::size_t>(position / segment));
    const double within = std::clamp((position - segment * static_cast<double>(index)) / segment, 0.0, 1.0);
    const glm::vec3 from = index == 0 ? glm::vec3(0.0f) : points_[index - 1];
    // The ease shapes each swing between two points, not the shake as a whole.
    const auto eased = static_cast<float>(ease.Evaluate(within));
    setOffset_(from + (points_[index] - from) * eased);
}

}  // namespace platform::detail
