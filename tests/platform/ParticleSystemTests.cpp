/*
 * Checks a particle system by running it through simulated frames and reading back its particle
 * count, playback state and particle data. The tests get their systems from the fixture's System
 * helper, which fixes the seed and strips away shape, speed and rate, so that a test turns on just
 * what it measures. Settings go in while the object is inactive; activating it starts playback,
 * and RunFrames or RunSeconds then moves time on. The later tests cover curves, emission shapes,
 * simulation space, fast-forwarding and loading from a template, where misspelt or malformed
 * fields must be refused.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/ParticleSystemRenderer.h"
#include "platform/render/SortingLayer.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Color;
using platform::ParticleSystem;
using platform::ParticleSystemShapeType;
using platform::ParticleSystemSimulationSpace;
using platform::ParticleSystemStopBehavior;
using platform::SceneObject;

// Frames of a quarter or a sixty-fourth of a second add up exactly, so counts and ages are exact.
constexpr double kQuarter = 0.25;
constexpr double kSixtyFourth = 1.0 / 64.0;

// Repeated calls to System within a test add further objects to the same world. Earlier ones stay
// there and keep running unless the test destroys them, so assertions should go through the
// reference that was returned last.
class ParticleSystemTest : public testing_support::HeadlessWorld {
protected:
    // A system on an inactive object, seeded and without a shape, with long-lived, motionless particles and
    // no rate; `configure` shapes it before the object is activated (which plays it).
    template <class F>
    ParticleSystem& System(F&& configure) {
        SceneObject* object = SceneObject::Create("Sparks");
        // Deactivated before the component is added; otherwise playOnAwake could start the system
        // with its default settings before `configure` has run.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        // With the automatic seed on, two runs give different particles, so it has to be off for
        // the fixed seed to count.
        system->useAutoRandomSeed = false;
        system->randomSeed = 7;
        system->shape.enabled = false;
        // A hundred seconds outlast the runs that keep this lifetime, so the particle count equals
        // the number emitted so far unless a test sets a shorter one.
        system->main.startLifetime = 100.0f;
        system->main.startSpeed = 0.0f;
        system->emission.rateOverTime = 0.0f;
        // Runs after the defaults above, so whatever a test sets here wins over them.
        configure(*system);
        object->SetActive(true);
        return *system;
    }
    ParticleSystem& System() {
        return System([](ParticleSystem&) {});
    }
};

TEST_F(ParticleSystemTest, TheRateEmitsEvenlyWhateverTheFrameLength) {
    // At rate 10 a quarter-second frame is due 2.5 particles and a sixty-fourth only about 0.16.
    // The fraction has to carry over to the next frame: dropping the half would give 8 after four
    // frames instead of 10. The total after both runs is 10 * 2.5 s = 25.
    for (const double dt : {kQuarter, kSixtyFourth, 0.125, 0.02}) {
        SCOPED_TRACE(dt);
        ParticleSystem& system = System([](ParticleSystem& s) { s.emission.rateOverTime = 10.0f; });
        RunSeconds(1.0, dt);
        EXPECT_EQ(system.particleCount(), 10);
        RunSeconds(1.5, dt);
        EXPECT_EQ(system.particleCount(), 25);
    }
}

TEST_F(ParticleSystemTest, BurstsFireOnceEveryCycle) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.duration = 1.0f;
        s.emission.bursts = {{0.0f, 5}, {0.5f, 3}, {1.5f, 100}};  // the last lies past the cycle: never
    });
    // Running totals by frame. A burst fires in the frame that starts at its time, not in the one
    // that ends there: frame 2 covers 0.25 to 0.5 s and still shows 5, frame 3 starts at 0.5 s and
    // adds 3. Frame 5 opens the second cycle with 5 more (13), and by frame 8 its second burst has
    // brought the total to 16.
    const std::vector<std::pair<int, int>> framesAndCounts = {{1, 5}, {2, 5},  {3, 8},
                                                              {4, 8}, {5, 13}, {8, 16}};
    int done = 0;
    for (const auto& [frames, count] : framesAndCounts) {
        // The table counts frames from the start, so only the difference from the previous row is
        // run.
        RunFrames(frames - done, kQuarter);
        done = frames;
        EXPECT_EQ(system.particleCount(), count) << "after " << frames << " frames";
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.startLifetime = 1.0f;
        s.emission.bursts = {{0.0f, 4}};
    });
    // The burst at time 0 is born at the start of the first frame and ages through all of it, so
    // 63 frames give an age of exactly 63/64 s.
    RunFrames(63, kSixtyFourth);
    ASSERT_EQ(system.particleCount(), 4);
    EXPECT_FLOAT_EQ(system.particles()[0].age, 63.0f / 64.0f);
    EXPECT_FLOAT_EQ(system.particles()[0].remainingLifetime(), 1.0f / 64.0f);
    // The 64th frame brings the age to exactly 1.0, the lifetime itself: a particle dies on
    // reaching its lifetime, not only after passing it.
    RunFrames(1, kSixtyFourth);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, AOneShotEndsAfterItsDurationAndItsLastParticleALoopGoesOn) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        ParticleSystem& system = System([loop](ParticleSystem& s) {
            s.main.duration = 1.0f;
            s.main.loop = loop;
            s.main.startLifetime = 0.5f;
            s.emission.rateOverTime = 10.0f;
        });
        EXPECT_FLOAT_EQ(system.main.duration, 1.0f);
        // One full cycle has passed. The one-shot no longer emits but still counts as playing,
        // because particles born late in the cycle live on for up to half a second.
        RunSeconds(1.0, kQuarter);
        EXPECT_TRUE(system.isPlaying());
        EXPECT_EQ(system.isEmitting(), loop);
        RunSeconds(0.25, kQuarter);
        EXPECT_TRUE(system.isPlaying());  // the last particles still live
        // At 1.5 s even a particle born at the very end of the cycle has used up its 0.5 s, so the
        // one-shot turns from playing to stopped by itself.
        RunSeconds(0.25, kQuarter);
        EXPECT_EQ(system.isPlaying(), loop);
        EXPECT_EQ(system.isStopped(), !loop);
        RunSeconds(3.0, kQuarter);
        // The loop has settled: 10 particles a second that live 0.5 s each leave 5 alive at a
        // time.
        EXPECT_EQ(system.particleCount(), loop ? 5 : 0);
    }
}

TEST_F(ParticleSystemTest, TheStartDelayPostponesTheFirstCycleOnly) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.startDelay = 0.5f;
        s.main.duration = 1.0f;
        s.emission.bursts = {{0.0f, 1}};
    });
    // Two quarter-second frames use up the delay exactly. The system's own clock stays at 0
    // meanwhile, so the burst at time 0 is still to come.
    RunFrames(2, kQuarter);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(system.time(), 0.0f);
    RunFrames(1, kQuarter);
    ASSERT_EQ(system.particleCount(), 1);
    EXPECT_FLOAT_EQ(system.particles()[0].age, 0.25f);
    // Seven frames are 1.75 s, of which 1.25 s lie after the delay, so the second cycle has begun
    // at 1.0 s and fired its burst. If the delay were repeated, that burst would wait until 2.0 s
    // and the count would still be 1.
    RunFrames(4, kQuarter);
    EXPECT_EQ(system.particleCount(), 2);  // the next cycle begins at once
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysOnActivationAndDeactivationClears) {
    for (const bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake);
        ParticleSystem& system = System([playOnAwake](ParticleSystem& s) {
            s.main.playOnAwake = playOnAwake;
            s.emission.rateOverTime = 8.0f;
        });
        EXPECT_EQ(system.isPlaying(), playOnAwake);
        RunSeconds(1.0, kQuarter);
        EXPECT_EQ(system.particleCount(), playOnAwake ? 8 : 0);
        // Deactivating stops the system and removes its particles at once, with no frame run in
        // between.
        system.gameObject().SetActive(false);
        EXPECT_TRUE(system.isStopped());
        EXPECT_EQ(system.particleCount(), 0);
        system.gameObject().SetActive(true);
        EXPECT_EQ(system.isPlaying(), playOnAwake);
        // In the first pass the system is already playing again after activation; in the second
        // this call is what starts it. Both then emit 8 * 0.5 = 4 from an empty start.
        system.Play();
        RunSeconds(0.5, kQuarter);
        EXPECT_EQ(system.particleCount(), 4);
    }
}

TEST_F(ParticleSystemTest, PauseHoldsEverythingAndPlayResumes) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.emission.rateOverTime = 4.0f;
        s.main.startSpeed = 1.0f;
    });
    RunSeconds(1.0, kQuarter);
    system.Pause();
    EXPECT_TRUE(system.isPaused());
    EXPECT_FALSE(system.isPlaying());
    // A copy, not a reference, so the later comparison is against the position at the moment of
    // pausing. The start speed of 1 makes any movement during the pause show up.
    const glm::vec3 before = system.particles()[0].position;
    RunSeconds(2.0, kQuarter);
    EXPECT_EQ(system.particleCount(), 4);
    EXPECT_EQ(system.particles()[0].position, before);
    EXPECT_FLOAT_EQ(system.time(), 1.0f);
    system.Play();
    // Emission goes on from 1.0 s as if the two paused seconds had not passed: 4 particles from
    // before and 4 from now, with no catching up.
    RunSeconds(1.0, kQuarter);
    EXPECT_EQ(system.particleCount(), 8);
}

TEST_F(ParticleSystemTest, StopAndClear) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.startLifetime = 1.0f;
        s.emission.rateOverTime = 4.0f;
    });
    RunSeconds(1.0, kQuarter);
    // Clear takes the particles away but leaves emission running, so the next half second brings 4
    // * 0.5 = 2 new ones.
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isEmitting());
    RunSeconds(0.5, kQuarter);
    EXPECT_EQ(system.particleCount(), 2);
    // Without an argument, Stop only ends emission. The living particles keep the system playing
    // until the last has used up its one-second lifetime.
    system.Stop();
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    RunSeconds(1.0, kQuarter);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
    system.Play();
    RunSeconds(0.5, kQuarter);
    system.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, TheCapIsMaxParticles) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.maxParticles = 50;
        s.emission.rateOverTime = 1000.0f;
        s.emission.bursts = {{0.0f, 30}};
    });
    // The first frame alone would bring the burst of 30 and 250 from the rate. What exceeds the
    // cap is not emitted, and since nothing dies in this second the count stays at 50.
    RunSeconds(1.0, kQuarter);
    EXPECT_EQ(system.particleCount(), 50);
}

TEST_F(ParticleSystemTest, ScaledTimeStopsAtTimeScaleZeroUnlessUnscaledIsChosen) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        // Set before the system is built, so both passes run wholly at scale zero. Scaled time
        // then does not advance, while the unscaled system sees the full second and emits 4.
        platform::Time::SetTimeScale(0.0f);
        ParticleSystem& system = System([unscaled](ParticleSystem& s) {
            s.main.useUnscaledTime = unscaled;
            s.emission.rateOverTime = 4.0f;
        });
        RunSeconds(1.0, kQuarter);
        EXPECT_EQ(system.particleCount(), unscaled ? 4 : 0);
    }
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverTheLifetime) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.startLifetime = 2.0f;
        s.main.startSize = 2.0f;
        s.main.startColor = {1.0f, 1.0f, 1.0f, 0.5f};
        s.emission.bursts = {{0.0f, 1}};
        s.sizeOverLifetime.enabled = true;
        s.sizeOverLifetime.size.keys = {{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.0f}};
        s.colorOverLifetime.enabled = true;
        s.colorOverLifetime.color.keys = {{0.0f, Color::Red()}, {1.0f, Color::Blue()}};
    });
    struct Case {
        int frames;  // quarter seconds of age
        float size;
        Color color;
    };
    int done = 0;
    // The curves are read at age over lifetime, and the results multiply the start values. One
    // frame is 0.25 / 2 = 0.125 of the life: the size curve gives 0.875, times 2 is 1.75; the
    // gradient gives 0.875 red and 0.125 blue, and its alpha of 1 times the start alpha of 0.5 is
    // 0.5. The last case stops at six frames because the particle dies at eight.
    for (const Case c : {Case{1, 1.75f, {0.875f, 0, 0.125f, 0.5f}}, Case{2, 1.5f, {0.75f, 0, 0.25f, 0.5f}},
                         Case{4, 1.0f, {0.5f, 0, 0.5f, 0.5f}}, Case{6, 0.5f, {0.25f, 0, 0.75f, 0.5f}}}) {
        RunFrames(c.frames - done, kQuarter);
        done = c.frames;
        ASSERT_EQ(system.particleCount(), 1);
        const platform::Particle& p = system.particles()[0];
        EXPECT_FLOAT_EQ(system.GetCurrentSize(p), c.size) << c.frames;
        EXPECT_EQ(system.GetCurrentColor(p), c.color) << c.frames;
    }
    // With the modules off, their keys are ignored though still set, and the particle shows its
    // plain start size and colour.
    system.sizeOverLifetime.enabled = false;
    system.colorOverLifetime.enabled = false;
    EXPECT_EQ(system.GetCurrentSize(system.particles()[0]), 2.0f);
    EXPECT_EQ(system.GetCurrentColor(system.particles()[0]), (Color{1.0f, 1.0f, 1.0f, 0.5f}));
}

TEST_F(ParticleSystemTest, CurvesHoldTheirEndsAndDefaultToOne) {
    // 0.5 lies midway between the keys, so the value is (2 + 4) / 2 = 3. Outside the keys the
    // nearest end value holds. A curve without keys gives 1 and a gradient without keys gives
    // white, which leave the start values unchanged when multiplied.
    platform::ParticleCurve curve{{{0.25f, 2.0f}, {0.75f, 4.0f}}};
    EXPECT_EQ(curve.Evaluate(0.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 4.0f);
    EXPECT_EQ(platform::ParticleCurve{}.Evaluate(0.3f), 1.0f);
    EXPECT_EQ(platform::ParticleGradient{}.Evaluate(0.3f), Color::White());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    // Builds a new system for each call and returns copies of its particle positions after one
    // second. Systems from earlier calls run along in the same world, but only the new one is
    // read.
    auto positions = [this](std::uint32_t seed, bool automatic) {
        ParticleSystem& system = System([&](ParticleSystem& s) {
            s.randomSeed = seed;
            s.useAutoRandomSeed = automatic;
            s.shape.enabled = true;
            s.shape.shapeType = ParticleSystemShapeType::Sphere;
            s.main.startSpeed = 2.0f;
            s.emission.rateOverTime = 20.0f;
        });
        RunSeconds(1.0, kSixtyFourth);
        std::vector<glm::vec3> result;
        for (const auto& p : system.particles()) result.push_back(p.position);
        return result;
    };
    const auto first = positions(42, false);
    // Guards the comparisons below: two empty lists would also be equal.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(positions(42, false), first);
    EXPECT_NE(positions(43, false), first);
    // The two calls are alike down to the seed of 0, so the automatic seed alone has to make the
    // results differ.
    EXPECT_NE(positions(0, true), positions(0, true));
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        ParticleSystemShapeType type;
        // Receives where a particle was born and the unit direction it flies in, both in the
        // system's own space.
        std::function<void(const glm::vec3& born, const glm::vec3& direction)> check;
    };
    const std::vector<Case> cases = {
        {ParticleSystemShapeType::Cone,
         [](const glm::vec3& born, const glm::vec3& direction) {
             EXPECT_NEAR(born.z, 0.0f, 1e-5f);
             EXPECT_LE(glm::length(glm::vec2(born)), 2.0f + 1e-5f);
             // 30 degrees at the rim, in proportion inside it.
             const float lean = std::acos(std::clamp(direction.z, -1.0f, 1.0f));
             EXPECT_NEAR(lean, glm::radians(30.0f) * glm::length(glm::vec2(born)) / 2.0f, 1e-3f);
         }},
        {ParticleSystemShapeType::Sphere,
         [](const glm::vec3& born, const glm::vec3& direction) {
             EXPECT_LE(glm::length(born), 2.0f + 1e-5f);
             // A zero cross product means birth point and direction lie on one line; the dot
             // product on the next line then rules out flying inward.
             EXPECT_NEAR(glm::length(glm::cross(born, direction)), 0.0f, 1e-4f);
             EXPECT_GE(glm::dot(born, direction), -1e-5f);
         }},
        {ParticleSystemShapeType::Circle,
         [](const glm::vec3& born, const glm::vec3& direction) {
             EXPECT_EQ(born.z, 0.0f);
             EXPECT_EQ(direction.z, 0.0f);
             EXPECT_LE(glm::length(born), 2.0f + 1e-5f);
             EXPECT_NEAR(glm::length(glm::cross(born, direction)), 0.0f, 1e-4f);
         }},
        {ParticleSystemShapeType::Box, [](const glm::vec3& born, const glm::vec3& direction) {
             // The scale is the full edge length, so (2, 4, 6) reaches 1, 2 and 3 to either side
             // of the centre.
             EXPECT_LE(std::abs(born.x), 1.0f);
             EXPECT_LE(std::abs(born.y), 2.0f);
             EXPECT_LE(std::abs(born.z), 3.0f);
             EXPECT_EQ(direction, glm::vec3(0, 0, 1));
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ParticleSystem& system = System([&](ParticleSystem& s) {
            s.shape.enabled = true;
            s.shape.shapeType = c.type;
            s.shape.radius = 2.0f;
            s.shape.angle = 30.0f;
            s.shape.scale = {2.0f, 4.0f, 6.0f};
            s.main.startSpeed = 1.0f;
            s.emission.bursts = {{0.0f, 200}};
        });
        RunFrames(1, kQuarter);
        ASSERT_EQ(system.particleCount(), 200);
        for (const auto& p : system.particles()) {
            // The start speed is 1, so the velocity doubles as the unit direction that the checks
            // expect.
            EXPECT_NEAR(glm::length(p.velocity), 1.0f, 1e-4f);
            // Walks the particle back to its birth point, which holds only while its velocity
            // stays constant. After one frame the age is 0.25 s, so a particle flying along z has
            // moved 0.25 from where it was born.
            c.check(p.position - p.velocity * p.age, p.velocity);
        }
        SceneObject* object = &system.gameObject();
        // Removed before the next shape is built, so that just one system with 200 particles is in
        // the world at a time.
        platform::DestroyImmediate(object);
    }
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheSystemWorldParticlesStayBehind) {
    for (const auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        SCOPED_TRACE(static_cast<int>(space));
        ParticleSystem& system = System([space](ParticleSystem& s) {
            s.main.simulationSpace = space;
            s.emission.bursts = {{0.0f, 1}};
        });
        // Moved before the first frame, so the burst is born at (5, 0, 0) in both spaces.
        system.transform().SetPosition({5, 0, 0});
        RunFrames(1, kQuarter);
        // No frame runs after this move. GetWorldPosition therefore has to apply the present
        // transform to a local particle, while a world particle stays at (5, 0, 0).
        system.transform().SetPosition({5, 3, 0});
        ASSERT_EQ(system.particleCount(), 1);
        const glm::vec3 expected =
            space == ParticleSystemSimulationSpace::Local ? glm::vec3(5, 3, 0) : glm::vec3(5, 0, 0);
        EXPECT_EQ(system.GetWorldPosition(system.particles()[0]), expected);
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownInWorldSpaceWhateverTheSystemsTurn) {
    ParticleSystem& system = System([](ParticleSystem& s) {
        s.main.gravityModifier = 2.0f;
        s.emission.bursts = {{0.0f, 1}};
    });
    system.transform().SetEulerAngles({0, 0, 90});
    RunFrames(4, kQuarter);
    ASSERT_EQ(system.particleCount(), 1);
    const platform::Particle& p = system.particles()[0];
    // The particle's velocity is kept in the system's space, which is turned by 90 degrees, so it
    // has to be turned back before comparing. Gravity wrongly applied along the local y axis would
    // appear here along world x. One second at twice the gravity gives 19.62 downward.
    const glm::vec3 worldVelocity = system.transform().TransformDirection(p.velocity);
    EXPECT_NEAR(worldVelocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(worldVelocity.y, -2.0f * 9.81f, 1e-3f);
}

TEST_F(ParticleSystemTest, SimulateFastForwardsThenPauses) {
    // Playing on awake is off, so no frame moves the system and only Simulate does.
    auto make = [this] {
        return &System([](ParticleSystem& s) {
            s.main.playOnAwake = false;
            s.main.startSpeed = 1.0f;
            s.main.gravityModifier = 1.0f;
            s.emission.rateOverTime = 10.0f;
        });
    };
    ParticleSystem* simulated = make();
    simulated->Simulate(1.0f);
    EXPECT_TRUE(simulated->isPaused());
    EXPECT_EQ(simulated->particleCount(), 10);
    // The system was left paused, so ordinary frames add nothing.
    RunFrames(10, kQuarter);
    EXPECT_EQ(simulated->particleCount(), 10);
    // The second argument chooses whether to restart. With false the half second is added to the
    // first one, 10 + 5 = 15; the call after it restarts by default and ends with 5.
    simulated->Simulate(0.5f, false);
    EXPECT_EQ(simulated->particleCount(), 15);
    simulated->Simulate(0.5f);
    EXPECT_EQ(simulated->particleCount(), 5);
    ParticleSystem* again = make();
    again->Simulate(0.5f);
    ASSERT_EQ(again->particleCount(), 5);
    // A restart has to leave nothing of the earlier runs behind: the positions match those of a
    // new system exactly, not just nearly.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again->particles()[i].position, simulated->particles()[i].position);
}

TEST_F(ParticleSystemTest, TemplatesCarryTheModulesAndMisspeltFieldsAreRefused) {
    platform::SortingLayer::Add("Top");  // a renderer only takes a layer the table has
    auto tree = platform::Template::Parse("templates/sparks.json", R"({"name": "Sparks", "components": [
        {"type": "Platform.ParticleSystem", "fields": {
            "main": {"duration": 2, "loop": false, "startColor": [1, 0, 0], "simulationSpace": "World",
                     "playOnAwake": false},
            "emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 12}]},
            "shape": {"shapeType": "Circle", "radius": 3},
            "sizeOverLifetime": {"enabled": true, "size": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}},
            "colorOverLifetime": {"enabled": true, "color": {"keys": [{"time": 1, "color": [0, 0, 1, 0]}]}},
            "randomSeed": 9, "useAutoRandomSeed": false}},
        {"type": "Platform.ParticleSystemRenderer", "fields": {"sortingLayerName": "Top", "sortingOrder": 11}}]})");
    ASSERT_TRUE(tree);
    SceneObject* sparks = platform::Instantiate(*tree);
    // Copied from the live object rather than from the template, so the loop below also checks
    // that cloning keeps each of these fields.
    SceneObject* copy = platform::Instantiate(*sparks);
    for (SceneObject* object : {sparks, copy}) {
        auto* system = object->GetComponent<ParticleSystem>();
        ASSERT_TRUE(system);
        EXPECT_EQ(system->main.duration, 2.0f);
        EXPECT_FALSE(system->main.loop);
        // The template gives three components only; the alpha left out counts as 1.
        EXPECT_EQ(system->main.startColor, Color::Red());
        EXPECT_EQ(system->main.simulationSpace, ParticleSystemSimulationSpace::World);
        EXPECT_EQ(system->main.startLifetime, 5.0f);  // left out: the default
        EXPECT_FALSE(system->isPlaying());
        ASSERT_EQ(system->emission.bursts.size(), 1u);
        EXPECT_EQ(system->emission.bursts[0].count, 12);
        EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::Circle);
        EXPECT_EQ(system->sizeOverLifetime.size.keys.size(), 2u);
        EXPECT_EQ(system->colorOverLifetime.color.keys[0].color, (Color{0, 0, 1, 0}));
        EXPECT_EQ(system->randomSeed, 9u);
        EXPECT_FALSE(system->useAutoRandomSeed);
        auto* renderer = object->GetComponent<platform::ParticleSystemRenderer>();
        ASSERT_TRUE(renderer);
        EXPECT_EQ(renderer->sortingLayerName(), "Top");
        EXPECT_EQ(renderer->sortingOrder(), 11);
    }
    // One misspelt field name, one unknown shape and one colour with too few components. Each must
    // make the whole template fail to parse, instead of falling back to a default.
    for (const char* bad : {R"({"main": {"durration": 2}})", R"({"shape": {"shapeType": "Cube"}})",
                            R"({"main": {"startColor": [1, 0]}})"}) {
        SCOPED_TRACE(bad);
        const std::string text =
            std::string(R"({"name": "Bad", "components": [{"type": "Platform.ParticleSystem", "fields": )") +
            bad + "}]}";
        EXPECT_FALSE(platform::Template::Parse("templates/bad.json", text));
    }
}

}  // namespace
