#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/JsonColor.h"
#include "platform/Record.h"

namespace platform {

struct CurveKey {
    float time = 0.0f;
    float value = 1.0f;
    QUELLMOOR_FIELDS(CurveKey, time, value)
};

// A value over a particle's life (time 0 at birth, 1 at death): straight lines between keys given in time
// order, held flat before the first and after the last. Without keys it is 1.
struct ParticleCurve {
    std::vector<CurveKey> keys;
    QUELLMOOR_FIELDS(ParticleCurve, keys)

    float Evaluate(float time) const;
};

struct GradientKey {
    float time = 0.0f;
    Color color = Color::White();
    QUELLMOOR_FIELDS(GradientKey, time, color)
};

// A colour over a particle's life, blended like ParticleCurve; without keys it is white.
struct ParticleGradient {
    std::vector<GradientKey> keys;
    QUELLMOOR_FIELDS(ParticleGradient, keys)

    Color Evaluate(float time) const;
};

}  // namespace platform
