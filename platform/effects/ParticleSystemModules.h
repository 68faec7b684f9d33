#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/Color.h"
#include "platform/JsonColor.h"
#include "platform/JsonGlm.h"
#include "platform/Record.h"
#include "platform/effects/ParticleCurves.h"

namespace platform {

// Where particles live once emitted: moving with the system's transform (Local) or left behind in the world.
enum class ParticleSystemSimulationSpace { Local, World };
// Cone and Box emit along the system's local z axis, Sphere outwards from its centre, Circle outwards in its
// local x-y plane.
enum class ParticleSystemShapeType { Cone, Sphere, Circle, Box };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

void to_json(nlohmann::json& j, ParticleSystemSimulationSpace space);
void from_json(const nlohmann::json& j, ParticleSystemSimulationSpace& space);
void to_json(nlohmann::json& j, ParticleSystemShapeType shape);
void from_json(const nlohmann::json& j, ParticleSystemShapeType& shape);

// What every particle starts with, and the system's clock. Times are seconds.
struct MainModule {
    float duration = 5.0f;  // one cycle of emission
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // times the world's gravity, (0, -9.81, 0)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    QUELLMOOR_FIELDS(MainModule, duration, loop, startDelay, startLifetime, startSpeed, startSize, startColor,
                     gravityModifier, simulationSpace, maxParticles, playOnAwake, useUnscaledTime)
};

// `count` particles at once when a cycle's time passes `time`.
struct Burst {
    float time = 0.0f;
    int count = 30;
    QUELLMOOR_FIELDS(Burst, time, count)
};

struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles a second, spread evenly
    std::vector<Burst> bursts;
    QUELLMOOR_FIELDS(EmissionModule, enabled, rateOverTime, bursts)
};

// Where particles are born and which way they fly. Disabled, they start at the centre flying along z.
struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;    // degrees a cone opens by, from its axis to its side
    glm::vec3 scale{1.0f};  // the box's size
    QUELLMOOR_FIELDS(ShapeModule, enabled, shapeType, radius, angle, scale)
};

// The start size times the curve of the particle's life.
struct SizeOverLifetimeModule {
    bool enabled = false;
    ParticleCurve size;
    QUELLMOOR_FIELDS(SizeOverLifetimeModule, enabled, size)
};

// The start colour times the gradient of the particle's life.
struct ColorOverLifetimeModule {
    bool enabled = false;
    ParticleGradient color;
    QUELLMOOR_FIELDS(ColorOverLifetimeModule, enabled, color)
};

}  // namespace platform
