/*
 * Works out one Euler change at startup and applies a share of it to the recorded start rotation
 * on every update. Startup has to run before Apply, which only scales what Startup stored.
 */
#include "platform/tween/RotationTween.h"

#include <cmath>

#include "platform/Transform.h"

namespace platform::detail {
namespace {

// The signed turn of at most half a circle that leads to the same angle.
float Shortest(float degrees) {
    // fmod keeps the sign of its input, so both ends are folded: 270 becomes -90, -270 becomes 90
    // and 540 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace

RotationTween::RotationTween(Getter getter, Setter setter, const glm::vec3& endEuler, double seconds,
                             RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(endEuler), mode_(mode) {
    duration = seconds;
}

void RotationTween::Startup() {
    if (!target.alive()) return;
    startRotation_ = getter_();
    startEuler_ = Transform::ToEuler(startRotation_);
    const bool adds = mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd;
    if (adds || relative) {
        change_ = end_;
    } else if (mode_ == RotateMode::FastBeyond360) {
        change_ = end_ - startEuler_;
    } else {
        const glm::vec3 raw = end_ - startEuler_;
        change_ = {Shortest(raw.x), Shortest(raw.y), Shortest(raw.z)};
    }
}

void RotationTween::Apply(double loopPosition, int loopIndex) {
    if (!target.alive()) return;
    float fraction = static_cast<float>(Eased(loopPosition, loopIndex));
    // Each finished loop adds one whole change: halfway through the loop with index 2, a linear
    // ease gives a factor of 2.5.
    if (loopType == LoopType::Incremental) fraction += static_cast<float>(loopIndex);
    const glm::vec3 turn = change_ * fraction;
    switch (mode_) {
        case RotateMode::WorldAxisAdd:
            // On the left, the turn is about the outer axes; on the right, as in the next case, it
            // is about the object's own.
            setter_(Transform::FromEuler(turn) * startRotation_);
            return;
        case RotateMode::LocalAxisAdd:
            setter_(startRotation_ * Transform::FromEuler(turn));
            return;
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            // Scaling angles instead of blending quaternions keeps long turns: a change of 720
            // degrees really goes round twice.
            setter_(Transform::FromEuler(startEuler_ + turn));
            return;
    }
}

}  // namespace platform::detail
