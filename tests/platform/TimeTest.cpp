/*
 * Steps the clock by chosen frame lengths and checks scaled, unscaled and fixed time against each
 * other. A frame's length is first capped and then multiplied by the time scale; unscaled time
 * gets neither. Scaled time in turn decides how many fixed steps run, which a counting behaviour
 * records.
 */
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "tests/support/CaseName.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::Time;

class TimeTest : public testing_support::HeadlessWorld {};

// Counts fixed steps and remembers what the clock said inside them.
struct FixedCounter : platform::Behaviour {
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime has to read as the fixed step length, not as the length of
        // the frame around it.
        fixedDelta = Time::deltaTime();
    }
    int steps = 0;
    float fixedDelta = 0.0f;
};

// Four frames of 0.25 s at half speed give 1 s of unscaled and 0.5 s of scaled time. The length of
// a fixed step is not scaled; a different scale only changes how many there are.
TEST_F(TimeTest, ScaledAndUnscaledClocks) {
    Time::SetTimeScale(0.5f);
    RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "a negative scale means a stopped clock";
}

// One frame of 2 s moves scaled time on by only 1/3 s, which limits the fixed steps a single long
// frame can cause.
TEST_F(TimeTest, ALongFrameIsCappedForScaledTimeOnly) {
    RunFrames(1, 2.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.0f);
}

// One row of the table: how long each frame is, how fast time runs, how many frames pass and how
// many fixed steps must result.
struct FixedCase {
    double frameSeconds;
    float timeScale;
    int frames;
    int expectedSteps;
    friend void PrintTo(const FixedCase& c, std::ostream* os) {
        *os << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
    }
};

class FixedSteps : public TimeTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    const FixedCase& c = GetParam();
    auto* counter = platform::SceneObject::Create("Fixed")->AddComponent<FixedCounter>();
    RunFrames(1, 0.0);  // starts the behaviour without advancing time
    Time::SetTimeScale(c.timeScale);
    RunFrames(c.frames, c.frameSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    // When no step ran, fixedDelta still holds its initial 0 and says nothing about the clock.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    }
    // Back outside the fixed steps, deltaTime is the frame's own again: 1/3 for the capped row, 0
    // for the paused one.
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(std::min(c.frameSeconds, 1.0 / 3.0)) * c.timeScale);
}

// The steps are frames × capped length × scale / 0.02. At half speed that is 60 × 1/60 × 0.5 /
// 0.02 = 25; three capped frames make 1 s and give 50, where uncapped ones would give 150. Time
// short of a full step carries over to the next frame.
INSTANTIATE_TEST_SUITE_P(Table, FixedSteps,
                         ::testing::Values(FixedCase{1.0 / 60.0, 1.0f, 60, 50},  // one second at 60 Hz
                                           FixedCase{0.02, 1.0f, 10, 10},        // exactly one a frame
                                           FixedCase{0.01, 1.0f, 10, 5},         // one every other frame
                                           FixedCase{1.0 / 60.0, 0.5f, 60, 25},  // half speed
                                           FixedCase{1.0 / 60.0, 2.0f, 30, 50},  // double speed
                                           FixedCase{1.0 / 60.0, 0.0f, 60, 0},   // paused: none at all
                                           FixedCase{1.0, 1.0f, 3, 50}),         // capped: 1/3 s a frame
                         testing_support::PrintedCaseName());

}  // namespace
}  // namespace platform_tests
