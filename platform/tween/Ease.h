#pragma once

#include <functional>

namespace platform {

// The easing functions of the tweens, each mapping the elapsed fraction of a tween (0 to 1) to the fraction
// of the change applied.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Quadratic ease-out, as new tweens start.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The standard overshoot of the back eases.
inline constexpr double kBackOvershoot = 1.70158;
// Stands for an ease's own standard parameter: the overshoot 1.70158 of the back eases, the amplitude 1 of
// the elastic ones.
inline constexpr double kStandardParameter = -1.0;

// An ease with its parameters: the overshoot of the back eases or the amplitude of the elastic ones (below 1
// counts as 1), and the period of the elastic ones (0 for the standard 0.3, or 0.45 for in-out). A custom
// curve replaces the named ease.
struct EaseSpec {
    Ease ease = kDefaultEase;
    double overshootOrAmplitude = kStandardParameter;
    double period = 0.0;
    std::function<float(float)> custom;

    double Evaluate(double t) const;
};

double Evaluate(Ease ease, double t, double overshootOrAmplitude = kStandardParameter, double period = 0.0);

}  // namespace platform
