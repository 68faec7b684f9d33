/*
 * Runs a particle effect as a small state machine driven by Advance, which LateUpdate calls with
 * the frame's time and Simulate calls in fixed steps. Each advance first moves and removes the
 * existing particles, then emits new ones, which are aged to the end of the step as they are
 * created. Play only marks a cycle as pending; the next advance sets up its delay and random seed.
 * The random generator is shared by all emission, so the order of draws decides what a given seed
 * looks like.
 */
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr float kGravity = -9.81f;
// A cycle shorter than this would make a looping system spin on one frame.
constexpr double kMinimumDuration = 0.05;
constexpr float kSimulateStep = 0.02f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A module in an object tree: only its own field names are accepted, so that a misspelt one is an error.
template <class Module>
FieldAccessor ModuleField(const char* name, Module ParticleSystem::*member) {
    auto read = [](const json& value, Module& into) {
        try {
            // The strict flag rejects unknown names. JSON errors pass through unchanged, while
            // other exceptions are turned into a JSON type error that carries the offending value,
            // so callers have one family to catch.
            ReadFields(value, into, true);
        } catch (const json::exception&) {
            throw;
        } catch (const std::exception& e) {
            throw json::type_error::create(302, e.what(), &value);
        }
    };
    return {name,
            [read](const json& value) {
                // Reading into a throwaway module checks the value without touching a component.
                Module scratch;
                read(value, scratch);
            },
            [member, read](void* instance, const json& value) {
                read(value, static_cast<ParticleSystem*>(instance)->*member);
            },
            [member](const void* instance) {
                return json(static_cast<const ParticleSystem*>(instance)->*member);
            }};
}

// Nothing reads this constant; its initialiser registers the component and its fields during
// static initialisation.
[[maybe_unused]] const bool registered = RegisterComponent<ParticleSystem, Behaviour>(
    "Platform.ParticleSystem",
    {ModuleField("main", &ParticleSystem::main), ModuleField("emission", &ParticleSystem::emission),
     ModuleField("shape", &ParticleSystem::shape),
     ModuleField("sizeOverLifetime", &ParticleSystem::sizeOverLifetime),
     ModuleField("colorOverLifetime", &ParticleSystem::colorOverLifetime),
     MemberField<ParticleSystem>("randomSeed", &ParticleSystem::randomSeed),
     MemberField<ParticleSystem>("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)});

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Velocity changes before position, so the new velocity covers the whole step and the path depends
// slightly on step length.
void Integrate(Particle& particle, glm::vec3 gravity, float seconds) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
}

}  // namespace

void ParticleSystem::Play() {
    // Resuming keeps the cycle, its clock and its random sequence, even if emission had already
    // ended.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing && emitting_) return;
    state_ = State::Playing;
    emitting_ = true;
    // StartCycle waits for the next Advance, so a delay or seed set right after Play still counts.
    cyclePending_ = true;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    cyclePending_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles left the system stays Playing so that they go on ageing; Advance marks it
    // Stopped once the last one dies.
    state_ = particles_.empty() ? State::Stopped : State::Playing;
}

void ParticleSystem::Clear() {
    particles_.clear();
    if (!emitting_ && state_ == State::Playing) state_ = State::Stopped;
}

void ParticleSystem::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    // A stopped system starts over even without restart, because Advance does nothing in that
    // state.
    if (restart || state_ == State::Stopped) {
        Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        Play();
    } else if (state_ == State::Paused) {
        state_ = State::Playing;
    }
    // For 0.05 seconds the steps are 0.02, 0.02 and 0.01. The small threshold keeps rounding in
    // the subtraction from adding a sliver of a step.
    for (float left = seconds; left > 1e-6f; left -= kSimulateStep) Advance(std::min(kSimulateStep, left));
    Pause();
}

// Runs once per Play, not once per loop: later loops only reset the clock in EmitOver, so they
// have no new delay and carry on the same random sequence.
void ParticleSystem::StartCycle() {
    time_ = 0.0;
    delayLeft_ = std::max(0.0f, main.startDelay);
    rateDebt_ = 0.0;
    ++plays_;
    // The automatic seed depends on nothing but this system and how often it played, so runs repeat.
    const std::uint64_t automatic =
        ParticleRandom(static_cast<std::uint64_t>(GetInstanceID()) << 32 | plays_).Next();
    random_ = ParticleRandom(useAutoRandomSeed ? automatic : randomSeed);
}

void ParticleSystem::Advance(float seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times.
    if (state_ != State::Playing || !(seconds > 0.0f)) return;
    if (cyclePending_) {
        StartCycle();
        cyclePending_ = false;
    }
    // Must precede emission, since new particles already get their share of this step in Emit and
    // would otherwise move twice.
    MoveParticles(seconds);
    if (emitting_) EmitOver(seconds);
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::MoveParticles(float seconds) {
    const glm::vec3 gravity = Gravity();
    for (Particle& p : particles_) Integrate(p, gravity, seconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.startLifetime; });
}

void ParticleSystem::EmitOver(double seconds) {
    double left = seconds;
    // Only the part of the step left after the delay emits: with 0.01 s of delay left, a 0.02 s
    // step emits for 0.01 s.
    if (delayLeft_ > 0.0) {
        const double wait = std::min(delayLeft_, left);
        delayLeft_ -= wait;
        left -= wait;
    }
    const double duration = std::max(kMinimumDuration, static_cast<double>(main.duration));
    // A step may cross the end of a cycle. With duration 1, clock 0.99 and a 0.03 s step, a
    // looping system emits for [0.99, 1) with 0.02 s still to live through, then for [0, 0.02).
    while (left > 0.0) {
        const double toEnd = duration - time_;
        if (left < toEnd) {
            EmitSpan(time_, time_ + left, 0.0);
            time_ += left;
            return;
        }
        EmitSpan(time_, duration, left - toEnd);
        left -= toEnd;
        if (!main.loop) {
            emitting_ = false;
            time_ = duration;
            return;
        }
        time_ = 0.0;
    }
}

// Emits what falls in the cycle's [from, to); `after` is the rest of the step beyond `to`, which the new
// particles have lived through too.
void ParticleSystem::EmitSpan(double from, double to, double after) {
    if (!emission.enabled) return;
    const double rate = std::max(0.0f, emission.rateOverTime);
    if (rate > 0.0) {
        // The debt is the fraction of a particle carried between spans. At rate 10 with no debt, a
        // span of 0.25 s owes 2.5: two particles are born at 0.1 and 0.2 s, aged 0.15 and 0.05 s
        // at its end, and 0.5 is carried over.
        const double owed = rateDebt_ + rate * (to - from);
        // Frame times such as 0.02 s are not exact in binary; their sums must not lose a due particle.
        const double count = std::floor(owed + 1e-4);
        for (double k = 0; k < count && particleCount() < main.maxParticles; ++k)
            Emit(1, to - (from + (k + 1.0 - rateDebt_) / rate) + after);
        // The whole count is paid off even when maxParticles cut the loop short, so blocked
        // particles are dropped rather than emitted later in a rush.
        rateDebt_ = owed - count;
    }
    // The half-open range makes a burst on the border of two steps fire once, in the step that
    // begins there.
    for (const Burst& burst : emission.bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count, to - burst.time + after);
}

void ParticleSystem::Emit(int count, double age) {
    // Also keeps the division by startLifetime in the size and colour lookups away from zero.
    if (main.startLifetime <= 0.0f) return;
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const glm::vec3 gravity = Gravity();
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) {
        const Shot shot = ShapeShot();
        Particle p;
        p.startLifetime = main.startLifetime;
        p.startSize = main.startSize;
        p.startColor = main.startColor;
        // World particles take the object's transform once, here, and no longer follow it; local
        // ones stay relative to it until GetWorldPosition.
        p.position = world ? transform().TransformPoint(shot.position) : shot.position;
        p.velocity =
            (world ? transform().TransformDirection(shot.direction) : shot.direction) * main.startSpeed;
        Integrate(p, gravity, static_cast<float>(age));
        // A particle that would have died within the step is not added, though its random numbers
        // are already drawn.
        if (p.age < p.startLifetime) particles_.push_back(p);
    }
}

ParticleSystem::Shot ParticleSystem::ShapeShot() {
    if (!shape.enabled) return {glm::vec3(0.0f), glm::vec3(0, 0, 1)};
    const float radius = std::max(0.0f, shape.radius);
    // Drawn for each enabled shape, with a third draw for sphere and box. Changing the number or
    // order of draws changes the effects of existing seeds.
    const float u = random_.Value();
    const float v = random_.Value();
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            // Points spread evenly over the base; the farther out, the more the direction leans outwards.
            const float reach = std::sqrt(u);
            const float around = kTwoPi * v;
            const float lean = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * reach;
            const glm::vec2 outwards(std::cos(around), std::sin(around));
            return {glm::vec3(outwards * reach * radius, 0.0f),
                    glm::vec3(outwards * std::sin(lean), std::cos(lean))};
        }
        case ParticleSystemShapeType::Sphere: {
            // An even height with an even angle around the axis spreads directions evenly over the
            // sphere. The cube root below does the same for volume: 0.125 gives half the radius.
            const float z = 2.0f * u - 1.0f;
            const float around = kTwoPi * v;
            const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
            const glm::vec3 direction(ring * std::cos(around), ring * std::sin(around), z);
            return {direction * radius * std::cbrt(random_.Value()), direction};
        }
        case ParticleSystemShapeType::Circle: {
            const float around = kTwoPi * u;
            const glm::vec3 direction(std::cos(around), std::sin(around), 0.0f);
            return {direction * radius * std::sqrt(v), direction};
        }
        case ParticleSystemShapeType::Box: {
            // Centred on the origin, so a scale of 2 spans -1 to 1 along that axis.
            const glm::vec3 unit(u - 0.5f, v - 0.5f, random_.Value() - 0.5f);
            return {unit * shape.scale, glm::vec3(0, 0, 1)};
        }
    }
    return {glm::vec3(0.0f), glm::vec3(0, 0, 1)};
}

glm::vec3 ParticleSystem::Gravity() const {
    const glm::vec3 gravity(0.0f, kGravity * main.gravityModifier, 0.0f);
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return gravity;
    // Local particles need gravity in the object's own axes, so that they still fall downwards in
    // the world when the object is tilted.
    return transform().InverseTransformDirection(gravity);
}

float ParticleSystem::GetCurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.startSize;
    // The curve multiplies the start size: 2 with a curve value of 0.5 gives 1.
    return particle.startSize * sizeOverLifetime.size.Evaluate(particle.age / particle.startLifetime);
}

Color ParticleSystem::GetCurrentColor(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.startColor;
    return Times(particle.startColor,
                 colorOverLifetime.color.Evaluate(particle.age / particle.startLifetime));
}

glm::vec3 ParticleSystem::GetWorldPosition(const Particle& particle) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return particle.position;
    return transform().TransformPoint(particle.position);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Clearing also ends a pause, so enabling again with playOnAwake begins a fresh cycle.
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
    Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace platform
