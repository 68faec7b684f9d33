/*
 * Steps physics bodies by hand and compares their positions and speeds with values worked out from
 * the laws of motion. Tests make a body with Free or Ball, set its state, advance with Steps or
 * RunFrames, then read the transform and velocity back. Gravity, the sleep threshold, the fixed
 * step and the time scale are static settings shared by the whole world, so a test sets them
 * before the steps they should affect. Two parameterized suites cover the force modes and the
 * sleep rule.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/physics/Physics.h"
#include "tests/platform/PhysicsFixture.h"
#include "tests/support/CaseName.h"

namespace platform_tests {
namespace {

using platform::ForceMode;
using platform::Physics;
using platform::Rigidbody;
using platform::SceneObject;
using platform::Time;

class RigidbodyTest : public PhysicsFixture {
protected:
    // A body alone, without gravity unless asked.
    Rigidbody* Free(const glm::vec3& position, bool gravity = false) {
        // Gravity is set explicitly both ways, so no test leans on the component's default.
        auto* object = Ball("Free", position);
        auto* body = BodyOf(object);
        body->SetUseGravity(gravity);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsAlongTheFreeFallPathUnderTheDefaultGravity) {
    EXPECT_EQ(Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    auto* body = Free({3.0f, 100.0f, 0.0f}, true);
    for (int second = 1; second <= 2; ++second) {
        Steps(50);
        const float t = static_cast<float>(second);
        // At t = 2 the parabola gives 100 - 19.62 = 80.38, and the tolerance is about 0.197.
        const glm::vec3 p = body->transform().position();
        // Stepped integration lands within half a step's fall of the exact parabola.
        EXPECT_NEAR(p.y, 100.0f - 0.5f * 9.81f * t * t, 0.5f * 9.81f * 0.02f * t + 1e-3f) << t << " s";
        // Under constant gravity the speed has no stepping error: 50 steps of 9.81 * 0.02 add up
        // to 9.81, hence the much tighter bound.
        EXPECT_NEAR(body->velocity().y, -9.81f * t, 1e-3f);
        EXPECT_FLOAT_EQ(p.x, 3.0f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
    }
}

TEST_F(RigidbodyTest, AShorterFixedStepTakesMoreStepsAndFollowsThePathMoreClosely) {
    // Halving the step halves the allowed error, from about 0.099 to 0.050 after one second. The
    // speed after that second stays the same.
    Time::SetFixedDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    auto* body = Free({0.0f, 100.0f, 0.0f}, true);
    Steps(50);  // one second of 0.02 s frames, two steps each
    EXPECT_NEAR(body->transform().position().y, 100.0f - 0.5f * 9.81f, 0.5f * 9.81f * 0.01f + 1e-3f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
}

TEST_F(RigidbodyTest, ChangedGravityPullsEveryBodyThatUsesItAndNoOtherOne) {
    Physics::SetGravity({2.0f, 0.0f, 0.0f});
    auto* pulled = Free({0.0f, 0.0f, 0.0f}, true);
    // Ten units away, so the two bodies cannot touch and the exact comparisons below hold.
    auto* free = Free({0.0f, 10.0f, 0.0f}, false);
    Steps(50);
    EXPECT_NEAR(pulled->velocity().x, 2.0f, 1e-4f);
    EXPECT_EQ(free->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(free->transform().position(), glm::vec3(0.0f, 10.0f, 0.0f));
}

TEST_F(RigidbodyTest, AVelocitySetByHandCarriesABodyWithoutGravityAtThatSpeed) {
    auto* body = Free({0.0f, 5.0f, 0.0f});
    body->SetVelocity({2.0f, 0.0f, -1.0f});
    // One radian a second would turn the body about 57 degrees in this second; the bound of 40
    // leaves room for the drag.
    body->SetAngularVelocity({0.0f, 1.0f, 0.0f});
    Steps(50);
    const glm::vec3 p = body->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 5.0f, 1e-5f);
    EXPECT_NEAR(p.z, -1.0f, 1e-3f);
    // The default angular drag slows the turn a little, as the engine's does.
    EXPECT_GT(body->angularVelocity().y, 0.9f);
    EXPECT_GT(std::abs(body->transform().eulerAngles().y), 40.0f);
}

TEST_F(RigidbodyTest, AKinematicBodyStaysWhereItsTransformPutsIt) {
    // Gravity is on, so the body would fall if the kinematic flag failed to hold it.
    auto* body = Free({0.0f, 5.0f, 0.0f}, true);
    body->SetIsKinematic(true);
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    body->AddForce({0.0f, 100.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(body->transform().position(), glm::vec3(0.0f, 5.0f, 0.0f));
    // Neither the velocity set by hand nor the push is kept, so nothing is stored up for when the
    // flag is cleared.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));

    body->transform().SetPosition({4.0f, 1.0f, 0.0f});
    Steps(10);
    EXPECT_EQ(body->transform().position(), glm::vec3(4.0f, 1.0f, 0.0f));

    body->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(body->transform().position().y, 1.0f) << "it falls once it is no longer kinematic";
}

TEST_F(RigidbodyTest, MovingTheTransformByHandMovesTheBodyBeforeTheNextStep) {
    auto* body = Free({0.0f, 50.0f, 0.0f}, true);
    Steps(10);
    // About -1.962 after ten steps of 0.02 s.
    const float speed = body->velocity().y;
    body->transform().SetPosition({7.0f, 80.0f, 0.0f});
    Steps(1);
    const glm::vec3 p = body->transform().position();
    EXPECT_FLOAT_EQ(p.x, 7.0f);
    // The step adds gravity to the speed first and then moves by the new speed: (-1.962 - 0.196) *
    // 0.02 = -0.043, so y ends near 79.957. Moving by the old speed would be off by about 0.004,
    // well outside the tolerance.
    EXPECT_NEAR(p.y, 80.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-4f) << "it keeps its speed";
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // of a body of mass 2 after one push of 10 and one step
};

void PrintTo(const ForceCase& c, std::ostream* out) {
    // Indexed by the enum's numeric value, so the order of the names has to follow the numbering
    // of ForceMode.
    constexpr const char* kModes[] = {"Force", "Acceleration", "Impulse", "VelocityChange"};
    *out << kModes[static_cast<int>(c.mode)];
}

// Inherits Free and the stepping helpers, and takes one mode with its expected speed per run.
class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, EachModeChangesTheSpeedByItsRuleOnceAtTheNextStep) {
    auto* body = Free({0.0f, 0.0f, 0.0f});
    body->SetMass(2.0f);
    body->AddForce({10.0f, 0.0f, 0.0f}, GetParam().mode);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << "nothing happens before the step";
    Steps(1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5f);
    // A force that stayed applied would keep adding speed here; in Force mode four steps would
    // give 0.4 instead of 0.1.
    Steps(3);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5f) << "a push acts in one step only";
}

// The two continuous modes are scaled by the 0.02 s step and the other two are not; Force and
// Impulse are divided by the mass of 2. The speeds are 0.1, 0.2, 5 and 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}),
                         testing_support::PrintedCaseName());

// The push falls off linearly with distance over the radius of 4: at distance 1 it is 8 * 3/4 = 6,
// at distance 3 it is 8 * 1/4 = 2, and at distance 5 it is nothing.
TEST_F(RigidbodyTest, AnExplosionPushesAwayLessWithDistanceAndNothingBeyondItsRadius) {
    auto* near = Free({1.0f, 0.0f, 0.0f});
    auto* far = Free({0.0f, 0.0f, -3.0f});
    auto* outside = Free({0.0f, 5.0f, 0.0f});
    for (auto* body : {near, far, outside})
        body->AddExplosionForce(8.0f, glm::vec3(0.0f), 4.0f, 0.0f, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(near->velocity().x, 8.0f * (1.0f - 1.0f / 4.0f), 1e-4f);
    EXPECT_NEAR(far->velocity().z, -8.0f * (1.0f - 3.0f / 4.0f), 1e-4f);
    EXPECT_NEAR(glm::length(near->velocity()), std::abs(near->velocity().x), 1e-5f) << "straight away";
    EXPECT_EQ(outside->velocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, AnUpwardsModifierLiftsThePushAndARadiusOfZeroReachesAnywhere) {
    auto* body = Free({3.0f, 0.0f, 0.0f});
    // The modifier of 3 lowers the blast's origin to (0, -3, 0), so the direction to the body is
    // (3, 3, 0). A radius of zero switches off the falloff, which leaves the full speed of 5,
    // about 3.54 on each axis.
    body->AddExplosionForce(5.0f, glm::vec3(0.0f), 0.0f, 3.0f, ForceMode::VelocityChange);
    Steps(1);
    const glm::vec3 v = body->velocity();
    EXPECT_NEAR(glm::length(v), 5.0f, 1e-4f);
    EXPECT_NEAR(v.x, v.y, 1e-4f) << "from a point 3 below the centre, at 45 degrees";
    EXPECT_GT(v.y, 0.0f);
}

// The threshold is not compared with the plain speed, since 0.05 is above 0.005 and still sleeps.
// Half the squared speed fits the rows: 0.00125 is below 0.005, 0.5 is above 0.005, and 0.5 is
// below 1.
struct SleepCase {
    float threshold;
    float speed;
    bool sleeps;
};

void PrintTo(const SleepCase& c, std::ostream* out) {
    *out << "threshold " << c.threshold << " speed " << c.speed;
}

class SleepTest : public RigidbodyTest, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(SleepTest, ABodySlowerThanTheThresholdFallsAsleepAndStops) {
    Physics::SetSleepThreshold(GetParam().threshold);
    auto* body = Free({0.0f, 0.0f, 0.0f});
    body->SetVelocity({GetParam().speed, 0.0f, 0.0f});
    // Runs a full second, so a slow body has time to settle before it is asked.
    Steps(50);
    EXPECT_EQ(body->IsSleeping(), GetParam().sleeps);
    // The rest checks that a sleeping body holds still and wakes, which has no meaning for one
    // still moving.
    if (!GetParam().sleeps) return;
    const glm::vec3 p = body->transform().position();
    Steps(20);
    EXPECT_EQ(body->transform().position(), p);
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_FALSE(body->IsSleeping()) << "a new speed wakes it";
}

INSTANTIATE_TEST_SUITE_P(Thresholds, SleepTest,
                         ::testing::Values(SleepCase{0.005f, 0.05f, true}, SleepCase{0.005f, 1.0f, false},
                                           SleepCase{1.0f, 1.0f, true}),
                         testing_support::PrintedCaseName());

TEST_F(RigidbodyTest, TimeScaleZeroRunsNoStep) {
    auto* body = Free({0.0f, 10.0f, 0.0f}, true);
    Time::SetTimeScale(0.0f);
    // Frames pass here, but at scale zero they add no game time from which a fixed step could be
    // taken.
    RunFrames(30);
    EXPECT_EQ(body->transform().position(), glm::vec3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_LT(body->transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, AnInactiveBodyTakesNoPartAndGoesOnWhenActiveAgain) {
    auto* body = Free({0.0f, 10.0f, 0.0f}, true);
    Steps(5);
    const glm::vec3 before = body->transform().position();
    // Deactivation takes the body out of the simulation, so twenty steps leave it exactly where it
    // was.
    body->gameObject().SetActive(false);
    Steps(20);
    EXPECT_EQ(body->transform().position(), before);
    body->gameObject().SetActive(true);
    Steps(1);
    EXPECT_LT(body->transform().position().y, before.y);
}

TEST_F(RigidbodyTest, ABodyOnAnObjectNeverActiveKeepsWhatItIsGiven) {
    auto* object = SceneObject::Create("Dormant");
    // Must come before AddComponent, so that the body is created on an inactive object.
    object->SetActive(false);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetVelocity({0.0f, 3.0f, 0.0f});
    Steps(5);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(object->transform().position(), glm::vec3(0.0f));
    // Set while still inactive and expected to hold afterwards: with no gravity, 3 units a second
    // for one second gives y = 3.
    body->SetUseGravity(false);
    object->SetActive(true);
    Steps(50);
    EXPECT_NEAR(object->transform().position().y, 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStandingWhereTheyAre) {
    auto* object = Ball("Balloon", {0.0f, 10.0f, 0.0f});
    Steps(10);
    platform::Destroy(BodyOf(object));
    // Destroy takes effect with the frame, not at the call. The position is read after this frame
    // because the object may still move during it.
    RunFrames(1, kStep);
    const glm::vec3 at = object->transform().position();
    ASSERT_EQ(BodyOf(object), nullptr);
    Steps(20);
    EXPECT_EQ(object->transform().position(), at);
    // Dropped from 0.2 above contact and straight overhead, so it should come to rest with its
    // centre 1.0 above the other's.
    auto* ball = Ball("Ball", at + glm::vec3(0.0f, 1.2f, 0.0f));
    Steps(50);
    EXPECT_NEAR(ball->transform().position().y, at.y + 1.0f, 0.03f) << "what is left is a static collider";
}

TEST_F(RigidbodyTest, ChildBodiesSwitchedOffKinematicFallAwayFromTheirParentLikeARagdoll) {
    auto* root = SceneObject::Create("Hero");
    root->transform().SetPosition({0.0f, 10.0f, 0.0f});
    std::vector<Rigidbody*> parts;
    for (int i = 0; i < 3; ++i) {
        auto* part = SceneObject::Create("hero_part");
        part->transform().SetParent(&root->transform(), false);
        // Parts stand 2 apart with boxes 0.5 wide, so they do not push each other sideways once
        // they fall.
        part->transform().SetLocalPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
        part->AddComponent<platform::BoxCollider>()->SetSize(glm::vec3(0.5f));
        auto* body = part->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        parts.push_back(body);
    }
    Steps(10);
    for (auto* p : parts) EXPECT_FLOAT_EQ(p->transform().position().y, 10.0f);

    root->transform().SetPosition({0.0f, 20.0f, 0.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(parts[2]->transform().position().y, 20.0f) << "kinematic parts follow their parent";

    for (auto* p : parts) {
        p->SetIsKinematic(false);
        p->SetMass(150.0f);
        p->SetVelocity(glm::vec3(0.0f));
    }
    // Half a second of fall is about 1.23 units, which takes the parts from 20 to below 19.
    Steps(25);
    for (auto* p : parts) {
        EXPECT_LT(p->transform().position().y, 19.0f);
        // Falling changes the part's place but not the hierarchy: the child stays attached while
        // the root stays at 20.
        EXPECT_EQ(p->transform().parent(), &root->transform());
    }
    EXPECT_FLOAT_EQ(root->transform().position().y, 20.0f);
    EXPECT_NEAR(parts[2]->transform().position().x, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace platform_tests
