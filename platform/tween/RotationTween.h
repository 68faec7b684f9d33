#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/TweenCore.h"

namespace platform {

// How a rotation tween reaches its Euler angles: the shortest way on each axis, the whole way even beyond a
// full turn, or by adding the angles about the world's or the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

namespace detail {

// A rotation tweened through Euler angles in degrees.
class RotationTween : public TweenCore {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(const glm::quat&)>;

    RotationTween(Getter getter, Setter setter, const glm::vec3& endEuler, double seconds, RotateMode mode);

protected:
    void Startup() override;
    void Apply(double loopPosition, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 end_;
    RotateMode mode_;
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startEuler_{0.0f};
    glm::vec3 change_{0.0f};
};

}  // namespace detail
}  // namespace platform
