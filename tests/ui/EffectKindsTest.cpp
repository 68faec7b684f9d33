/*
 * Runs scene, UI, fly and line effects through EffectModule in stepped game time and checks how
 * each is placed, how long it lives and what it leaves behind. A test starts the UI, adds
 * templates and records, creates an effect by UID or as an object, and waits with Loaded, since
 * templates load over several frames. From then on it counts frames of 1/60 s until the effect is
 * gone or onComplete has fired. Clones are counted by name to see that closed effects leave no
 * objects.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/Time.h"
#include "tests/ui/EffectFixture.h"
#include "ui/FlyEffect.h"
#include "ui/LineEffect.h"

namespace ui_tests {
namespace {

using ui::EffectType;

class EffectKindsTest : public EffectTest {
protected:
    void TearDown() override {
        // The time scale is global, so the half-speed case would slow down every later test if it
        // were not put back.
        platform::Time::SetTimeScale(1.0f);
        EffectTest::TearDown();
    }

    // The name must match exactly. Instances carry their template's name plus "(Clone)", so asking
    // for "Boom(Clone)" does not count anything named just "Boom".
    int CountObjects(const std::string& name) const {
        int count = 0;
        for (auto* object : platform::SceneObject::AllObjects()) count += object->name() == name;
        return count;
    }
};

// The frames expected are duration / timeScale * 60: 2 s at half speed gives 2.0 / 0.5 * 60 = 240.
// A duration of zero or less means the effect has no end of its own.
struct LifetimeCase {
    const char* name;
    EffectType type;
    double duration;
    float timeScale;
    int frames;  // frames of 1/60 s after loading until the effect ends; -1: it stays
};

class EffectLifetime : public EffectKindsTest, public testing::WithParamInterface<LifetimeCase> {};

TEST_P(EffectLifetime, AnEffectEndsAfterItsRecordsDurationOfGameTime) {
    const LifetimeCase& c = GetParam();
    ASSERT_TRUE(StartUI());
    // The effect's type picks the folder, Scene/ for a scene effect and UI/ for a normal one, so
    // both hold a template and one record name serves all cases.
    AddEffect("Scene/", "Boom");
    AddEffect("UI/", "Boom");
    auto* parent = platform::SceneObject::Create("Parent");
    const int uid = Effects({{1, Record(1, c.type, "Boom", c.duration)}}).Show(1, &parent->transform());
    ASSERT_TRUE(Loaded(uid));
    platform::Time::SetTimeScale(c.timeScale);
    // The limit of 400 lies well above the longest expected life of 240 frames, so -1 can only
    // mean that the effect stays.
    const int frames = FramesUntilGone(uid, 400);
    if (c.frames < 0) {
        EXPECT_EQ(frames, -1);
        Effects().Close(uid);
        EXPECT_FALSE(Effects().Get(uid));
    } else {
        EXPECT_NEAR(frames, c.frames, 2);
    }
    // One more frame passes before the count, so the object need not vanish within the very call
    // that ended the effect.
    StepGame(1);
    EXPECT_EQ(CountObjects("Boom(Clone)"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, EffectLifetime,
    testing::Values(LifetimeCase{"TwoSeconds", EffectType::Scene, 2.0, 1.0f, 120},
                    LifetimeCase{"TwoSecondsAtHalfSpeed", EffectType::Scene, 2.0, 0.5f, 240},
                    LifetimeCase{"UIEffectOfHalfASecond", EffectType::Normal, 0.5, 1.0f, 30},
                    LifetimeCase{"ZeroStaysUntilClosed", EffectType::Scene, 0.0, 1.0f, -1},
                    LifetimeCase{"NegativeStaysUntilClosed", EffectType::Normal, -1.0, 1.0f, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The flight time of 0.5 s passed at creation decides the end, at about 30 frames. The record's 5
// s would need 300 frames, more than the loop below allows.
TEST_F(EffectKindsTest, AFlyEffectTurnsTowardsItsTargetAndEndsOnArrivalWhateverItsDuration) {
    ASSERT_TRUE(StartUI());
    AddEffect("Fly/", "Coin");
    const glm::vec3 target(500.0f, 100.0f, 0.0f);
    auto& effects = Effects({{3, Record(3, EffectType::Fly, "Coin", 5.0)}});
    // The effect is created at local zero under this root, so the root's world position is where
    // the flight starts.
    const glm::vec3 launch = effects.GetUIEffectRoot().position();
    auto effect = effects.CreateEffect<ui::FlyEffect>(3, glm::vec3(0.0f), glm::vec3(0.0f), target, 0.5f,
                                                      nullptr, -1, -1);
    ASSERT_TRUE(effect);
    int completions = 0;
    effect->onComplete = [&](ui::BaseEffect&) { ++completions; };
    ASSERT_TRUE(Loaded(effect));
    StepGame(1);
    ASSERT_TRUE(effect->effectObject());
    const glm::vec3 up = effect->effectObject()->transform().up();
    const glm::vec3 towards = glm::normalize(target - launch);
    // For two unit vectors a dot product of 1 means the same direction: the object's up axis
    // points at the target.
    EXPECT_NEAR(glm::dot(up, towards), 1.0f, 1e-4f);

    std::vector<glm::vec3> path;
    int frames = 0;
    while (completions == 0 && frames < 200) {
        // Taken before each step, because the object may be gone after the step in which it
        // arrives. The last entry is thus the final position seen in flight.
        path.push_back(effect->effectObject()->transform().position());
        StepGame(1);
        ++frames;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_TRUE(effect->isDisposed());
    ASSERT_FALSE(path.empty());
    // In a flight of 30 even steps each covers about 3.3% of the way, so the last position before
    // arrival falls within 5% of the target.
    EXPECT_LT(glm::distance(path.back(), target), 0.05f * glm::distance(launch, target));
}

TEST_F(EffectKindsTest, AFlyEffectClosedInFlightReportsNothing) {
    ASSERT_TRUE(StartUI());
    AddEffect("Fly/", "Coin");
    auto effect = Effects({{3, Record(3, EffectType::Fly, "Coin")}})
                      .CreateEffect<ui::FlyEffect>(3, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(300.0f),
                                                   0.5f, nullptr, -1, -1);
    int completions = 0;
    effect->onComplete = [&](ui::BaseEffect&) { ++completions; };
    ASSERT_TRUE(Loaded(effect));
    StepGame(10);
    effect->Stop();
    // Stopped after 10 of about 30 frames, then run well past the time of arrival, so a completion
    // that was merely delayed would still be caught.
    StepGame(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CountObjects("Coin(Clone)"), 0);
}

// The scale expected is mappedLength / 256: 512 gives 2, 128 gives 0.5 and 0 gives 0.
struct LineCase {
    const char* name;
    glm::vec3 start;
    glm::vec2 direction;  // unit
    float mappedLength;
    float yScale;
};

class LineLength : public EffectKindsTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineLength, ALineIsStretchedToTheMappedDistanceFromItsStart) {
    const LineCase& c = GetParam();
    ASSERT_TRUE(StartUI());
    AddEffect("Line/", "Beam");
    auto& effects = Effects({{5, Record(5, EffectType::Line, "Beam", 0.5)}});
    // Lengths as the line canvas sees them, whatever its scale on screen.
    const float unit = effects.GetLineEffectRoot().lossyScale().y;
    // Multiplying by the canvas scale turns the mapped length into world units. The line divides
    // that scale out again, so the expected yScale holds for any canvas size.
    const glm::vec3 end = c.start + glm::vec3(c.direction, 0.0f) * c.mappedLength * unit;
    auto* start = platform::SceneObject::Create("Start");
    start->transform().SetPosition(c.start);
    const int uid = effects.Show(5, glm::vec3(0.0f), glm::vec3(0.0f), end, 0.0f, &start->transform(), -1, -1);
    ASSERT_TRUE(Loaded(uid));
    // Lets the line take its place, and uses up one of the 30 frames of its half second, which is
    // why 29 are expected at the end.
    StepGame(1);
    const auto effect = effects.Get(uid);
    ASSERT_TRUE(effect);
    const platform::Transform& line = effect->effectObject()->transform();
    EXPECT_NEAR(line.localScale().y, c.yScale, 1e-3f);
    EXPECT_FLOAT_EQ(line.localScale().x, 1.0f);
    EXPECT_NEAR(glm::distance(line.position(), c.start), 0.0f, 1e-3f);
    // A line of no length has no direction to turn to.
    const glm::vec3 up = c.mappedLength > 0.0f ? glm::vec3(c.direction, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(glm::dot(line.up(), up), 1.0f, 1e-4f);
    // The record's duration still ends it.
    EXPECT_NEAR(FramesUntilGone(uid, 100), 29, 2);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineLength,
                         testing::Values(LineCase{"UpFromTheOrigin", {0, 0, 0}, {0, 1}, 512.0f, 2.0f},
                                         LineCase{
                                             "DiagonalHalfLength", {40, 60, 0}, {0.6f, 0.8f}, 128.0f, 0.5f},
                                         LineCase{"DownwardsOneLength", {100, 300, 0}, {0, -1}, 256.0f, 1.0f},
                                         LineCase{"ZeroLength", {10, 10, 0}, {1, 0}, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closes one effect by UID and stops another through its object, both still loading. The third,
// from the same template, shows that their late loads create no clones: one object and one live
// effect remain. Stopping during the load still reports completion, unlike stopping a fly effect
// in flight.
TEST_F(EffectKindsTest, AnEffectClosedWhileItsTemplateLoadsLeavesNothingBehind) {
    ASSERT_TRUE(StartUI());
    AddEffect("Scene/", "Spark");
    auto& effects = Effects({{1, Record(1, EffectType::Scene, "Spark")}});
    const int closed = effects.Show(1, nullptr);
    auto stopped = effects.CreateEffect(1, nullptr, -1);
    int completions = 0;
    stopped->onComplete = [&](ui::BaseEffect&) { ++completions; };
    // Makes sure the load is still under way; had it finished already, the closes below would not
    // test this case.
    ASSERT_FALSE(effects.Get(closed)->effectObject());
    effects.Close(closed);
    stopped->Stop();
    EXPECT_FALSE(effects.Get(closed));

    const int kept = effects.Show(1, nullptr);
    ASSERT_TRUE(Loaded(kept));
    StepGame(5);
    EXPECT_EQ(CountObjects("Spark(Clone)"), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(effects.liveCount(), 1u);
}

TEST_F(EffectKindsTest, AnEffectWhoseTemplateDoesNotLoadWaitsUntilClosedAndThenEnds) {
    ASSERT_TRUE(StartUI());
    auto effect = Effects({{1, Record(1, EffectType::Scene, "Missing", 1.0)}}).CreateEffect(1, nullptr, -1);
    int completions = 0;
    effect->onComplete = [&](ui::BaseEffect&) { ++completions; };
    // Twice the record's duration of 1 s. The lifetime does not run while there is no object, so
    // the effect is still waiting and has reported nothing.
    StepGame(120);
    EXPECT_FALSE(effect->isLoaded());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Logged("Effect:特效加载失败[Missing]"));
    effect->Stop();
    StepGame(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(EffectKindsTest, PlacementAndVisibilityWaitForTheObject) {
    ASSERT_TRUE(StartUI());
    AddEffect("Scene/", "Boom");
    auto effect = Effects({{1, Record(1, EffectType::Scene, "Boom")}})
                      .CreateEffect(1, glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 0.0f, 90.0f),
                                    glm::vec3(0.0f), 0.0f, nullptr, -1, -1);
    // These calls come before the object exists and must be remembered. The later world position
    // replaces the one given at creation, while the 90 degree rotation from creation is kept.
    effect->SetActive(false);
    effect->SetWorldPosition(glm::vec3(7.0f, 8.0f, 9.0f));
    ASSERT_TRUE(Loaded(effect));
    StepGame(2);
    const platform::SceneObject* object = effect->effectObject();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_NEAR(glm::distance(object->transform().position(), glm::vec3(7.0f, 8.0f, 9.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(object->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // With the object loaded the change applies at once, with no step between, and in local
    // coordinates, unlike SetWorldPosition above.
    effect->SetPosition(glm::vec3(4.0f, 0.0f, 0.0f));
    EXPECT_NEAR(object->transform().localPosition().x, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace ui_tests
