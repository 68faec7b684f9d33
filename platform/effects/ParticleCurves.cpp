/*
 * Finds the two keys around a time and blends linearly between them; the numeric curve and the
 * colour gradient share one search.
 */
#include "platform/effects/ParticleCurves.h"

#include <algorithm>

namespace platform {
namespace {

// The keys on either side of `time` and how far it lies between them (0 at the first, 1 at the second).
template <class Key>
float Between(const std::vector<Key>& keys, float time, const Key*& a, const Key*& b) {
    a = &keys.front();
    b = &keys.front();
    if (time <= keys.front().time) return 0.0f;
    if (time >= keys.back().time) {
        a = b = &keys.back();
        return 0.0f;
    }
    // The strict comparison passes over keys at exactly this time, so of two keys at 0.5 the later
    // one counts from there on and the value jumps. The early returns above leave a key on both
    // sides.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time > time; });
    b = &*next;
    a = &*(next - 1);
    const float span = b->time - a->time;
    return span > 0.0f ? (time - a->time) / span : 0.0f;
}

}  // namespace

float ParticleCurve::Evaluate(float time) const {
    // Between reads the first key, so an empty list must not reach it.
    if (keys.empty()) return 1.0f;
    const CurveKey* a = nullptr;
    const CurveKey* b = nullptr;
    // Keys (0, 1) and (1, 0) at time 0.25 give t = 0.25 and the value 0.75.
    const float t = Between(keys, time, a, b);
    return a->value + (b->value - a->value) * t;
}

Color ParticleGradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const GradientKey* a = nullptr;
    const GradientKey* b = nullptr;
    const float t = Between(keys, time, a, b);
    const Color& x = a->color;
    const Color& y = b->color;
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace platform
