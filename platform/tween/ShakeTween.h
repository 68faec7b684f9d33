#pragma once

#include <functional>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/tween/TweenCore.h"

namespace platform::detail {

// What a shake takes from the random source and how it moves.
struct ShakeSettings {
    glm::vec3 strength{1.0f};
    int vibrato = 10;          // shakes per second
    float randomness = 90.0f;  // degrees a new direction may turn away from the opposite of the last one
    bool fadeOut = true;       // the shakes shrink to nothing by the end
};

// A shake: offsets through random points, one per vibration, ending on the start. Begin takes the target's
// start and returns how an offset from it is applied.
class ShakeTween : public TweenCore {
public:
    using OffsetSetter = std::function<void(const glm::vec3& offset)>;
    using Begin = std::function<OffsetSetter()>;

    ShakeTween(Begin begin, double seconds, const ShakeSettings& settings);

    // The offsets the shake passes through; the last is zero.
    const std::vector<glm::vec3>& points() const { return points_; }

protected:
    void Startup() override;
    void Apply(double loopPosition, int loopIndex) override;

private:
    void MakePoints(std::mt19937& random);

    Begin begin_;
    OffsetSetter setOffset_;
    ShakeSettings settings_;
    std::vector<glm::vec3> points_;
};

}  // namespace platform::detail
