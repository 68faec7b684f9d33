/*
 * Computes easing curves, which map progress t from 0 to 1 onto a value that starts at 0 and ends
 * at 1. EaseSpec::Evaluate uses its custom function if it has one and otherwise calls the free
 * Evaluate, which switches on the ease and leaves the power, elastic, back and bounce families to
 * helpers. The functions share no mutable state, and t is not clamped in general.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2.0;

// Four parabolas in a row, each shifted to its own low point. As n is d squared, each one reaches
// 1 where it meets the next. For t = 0.5 the second applies: t * d is 1.375, 0.125 short of 1.5,
// giving 0.015625 + 0.75 = 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The elastic eases in their amplitude-and-period form; amplitude 1 and period 0.3 (0.45 for in-out) give the
// common formulas.
double Elastic(Ease ease, double t, double amplitude, double period) {
    // The formulas miss the ends slightly, because 2^-10 is not 0, so both ends are pinned.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const bool inOut = ease == Ease::InOutElastic;
    const double p = period > 0.0 ? period : (inOut ? 0.45 : 0.3);
    // An amplitude below 1 would put 1 / a outside the range of asin and give NaN.
    const double a = std::max(amplitude, 1.0);
    // The phase shift that makes the wave equal -1 at u = 0, so the out form starts at -1 + 1 = 0.
    // Amplitude 1 and period 0.3 give s = 0.075.
    const double s = p / (2.0 * kPi) * std::asin(1.0 / a);
    auto wave = [&](double u) { return a * std::pow(2.0, 10.0 * u) * std::sin((u - s) * 2.0 * kPi / p); };
    if (ease == Ease::InElastic) return -wave(t - 1.0);
    if (ease == Ease::OutElastic)
        return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * kPi / p) + 1.0;
    const double u = 2.0 * t - 1.0;
    if (u < 0.0) return -0.5 * wave(u);
    return 0.5 * a * std::pow(2.0, -10.0 * u) * std::sin((u - s) * 2.0 * kPi / p) + 1.0;
}

// A larger s swings further past the ends, and s = 0 leaves a plain cubic. With s = 1, InBack at t
// = 0.25 is 0.0625 * (0.5 - 1) = -0.03125. The in-out halves meet at 0.5.
double Back(Ease ease, double t, double s) {
    if (ease == Ease::InBack) return t * t * ((s + 1.0) * t - s);
    if (ease == Ease::OutBack) {
        const double u = t - 1.0;
        return u * u * ((s + 1.0) * u + s) + 1.0;
    }
    const double s2 = s * 1.525;
    if (t < 0.5) return (2.0 * t) * (2.0 * t) * ((s2 + 1.0) * 2.0 * t - s2) / 2.0;
    const double u = 2.0 * t - 2.0;
    return (u * u * ((s2 + 1.0) * u + s2) + 2.0) / 2.0;
}

// In, out and in-out forms of the power eases (t^power).
double Power(int kind, double t, double power) {
    if (kind == 0) return std::pow(t, power);
    if (kind == 1) return 1.0 - std::pow(1.0 - t, power);
    // For power 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    if (t < 0.5) return std::pow(2.0, power - 1.0) * std::pow(t, power);
    return 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

}  // namespace

double Evaluate(Ease ease, double t, double overshootOrAmplitude, double period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
            // The offset from the family's In value becomes Power's kind, so Ease must list In,
            // Out and InOut next to each other in that order.
            return Power(static_cast<int>(ease) - static_cast<int>(Ease::InQuad), t, 2.0);
        case Ease::InCubic:
        case Ease::OutCubic:
        case Ease::InOutCubic:
            return Power(static_cast<int>(ease) - static_cast<int>(Ease::InCubic), t, 3.0);
        case Ease::InQuart:
        case Ease::OutQuart:
        case Ease::InOutQuart:
            return Power(static_cast<int>(ease) - static_cast<int>(Ease::InQuart), t, 4.0);
        case Ease::InQuint:
        case Ease::OutQuint:
        case Ease::InOutQuint:
            return Power(static_cast<int>(ease) - static_cast<int>(Ease::InQuint), t, 5.0);
        case Ease::InExpo:
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            // The max keeps a t slightly outside 0 to 1 from producing the square root of a
            // negative number.
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0, 1.0 - (t - 1.0) * (t - 1.0)));
        case Ease::InOutCirc:
            if (t < 0.5) return (1.0 - std::sqrt(std::max(0.0, 1.0 - 4.0 * t * t))) / 2.0;
            return (std::sqrt(std::max(0.0, 1.0 - (-2.0 * t + 2.0) * (-2.0 * t + 2.0))) + 1.0) / 2.0;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            // kStandardParameter stands for "not given" and is replaced by the family's own
            // default. A period of zero or less is replaced inside Elastic.
            return Elastic(ease, t, overshootOrAmplitude == kStandardParameter ? 1.0 : overshootOrAmplitude,
                           period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t,
                        overshootOrAmplitude == kStandardParameter ? kBackOvershoot : overshootOrAmplitude);
        case Ease::InBounce:
            // The in form is the out form turned about the centre; in-out plays each at half size.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is no listed ease, which then acts as linear.
    return t;
}

double EaseSpec::Evaluate(double t) const {
    // A custom function takes precedence over the other settings and receives t narrowed to float.
    if (custom) return custom(static_cast<float>(t));
    // The qualifier is needed because the member's name hides the free function.
    return platform::Evaluate(ease, t, overshootOrAmplitude, period);
}

}  // namespace platform
