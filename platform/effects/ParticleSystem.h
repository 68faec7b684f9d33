#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/effects/ParticleRandom.h"
#include "platform/effects/ParticleSystemModules.h"

namespace platform {

// One live particle. Position and velocity are in the system's simulation space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;  // seconds since birth
    float startLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();

    float remainingLifetime() const { return startLifetime - age; }
};

// Emits and moves particles after the frame's Update (in LateUpdate), on scaled time unless
// main.useUnscaledTime. A cycle lasts main.duration: looping systems start the next cycle at once, the others
// stop emitting and stop playing once their last particle has died, so an effect ends about
// main.startDelay + main.duration + main.startLifetime after Play. The same seed (useAutoRandomSeed off)
// gives the same particles; the automatic seed differs from system to system and play to play, but is the
// same in every run. A ParticleSystemRenderer on the same object draws the particles.
class ParticleSystem : public Behaviour {
public:
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    SizeOverLifetimeModule sizeOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    // Starts a new cycle after the start delay (the existing particles live on); resumes a paused system; a
    // system that is emitting goes on.
    void Play();
    // Stops emitting; StopEmitting lets the particles live out their lives, StopEmittingAndClear removes
    // them.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle.
    void Clear();
    // Holds everything where it is until Play.
    void Pause();
    // Starts over (with restart) or goes on, advances `seconds` at once in fixed steps, then pauses.
    void Simulate(float seconds, bool restart = true);

    // Emitting, or with particles still alive, and not paused.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Neither emitting nor holding particles.
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ != State::Stopped && emitting_; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // What the modules make of a particle at its age.
    float GetCurrentSize(const Particle& particle) const;
    Color GetCurrentColor(const Particle& particle) const;
    glm::vec3 GetWorldPosition(const Particle& particle) const;

    // Advances by `seconds` now: what each frame does with its delta time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Shot {
        glm::vec3 position;
        glm::vec3 direction;
    };

    void StartCycle();
    void MoveParticles(float seconds);
    void EmitOver(double seconds);
    void EmitSpan(double from, double to, double after);
    void Emit(int count, double age);
    Shot ShapeShot();
    glm::vec3 Gravity() const;

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool cyclePending_ = false;
    double time_ = 0.0;
    double delayLeft_ = 0.0;
    double rateDebt_ = 0.0;
    std::uint64_t plays_ = 0;
    ParticleRandom random_;
};

}  // namespace platform
