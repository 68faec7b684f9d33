/*
 * Tests a body thrown from a start point so that it lands on a target after a fixed time under
 * gravity. Both points come from the shared game control, so they are set before a body is created
 * and cleared afterwards.
 */
#include <gtest/gtest.h>

#include "debugger/TestSpeed.h"
#include "game/GameControl.h"
#include "platform/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using debugger::TestSpeed;
using game::GameControl;

// The battle's start point at the origin and the enemy target 30 across and 6 up.
class TestSpeedTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        auto* start = platform::SceneObject::Create("ALL_Star_Point");
        auto* target = platform::SceneObject::Create("Enemy_Target");
        target->transform().SetPosition({30, 6, 0});
        GameControl::I().ALL_Star_Point = &start->transform();
        GameControl::I().Enemy_Target = &target->transform();
    }
    void TearDown() override {
        GameControl::I().ALL_Star_Point.Reset();
        GameControl::I().Enemy_Target.Reset();
        HeadlessWorld::TearDown();
    }
};

TEST_F(TestSpeedTest, TheBodyLeavesFastEnoughToReachTheTargetInItsTime) {
    auto* body = platform::SceneObject::Create("Body")->AddComponent<TestSpeed>();
    RunFrames(1);
    // Crossing 30 in 3 s takes 10 per second. Upwards it needs 6 / 3 = 2 for the climb plus 15
    // against gravity, which takes back 15 x 3 = 45 over the flight.
    EXPECT_FLOAT_EQ(body->speed.x, 10.0f);
    EXPECT_FLOAT_EQ(body->speed.y, 6.0f / 3.0f + 15.0f);
    EXPECT_FLOAT_EQ(body->speed.z, 0.0f);
    EXPECT_EQ(body->pointB.get(), GameControl::I().Enemy_Target.get());

    // The first frame has already used up part of the flight time, so only the rest is run.
    RunSeconds(3.0 - body->dTime);
    const glm::vec3 at = body->transform().position();
    EXPECT_NEAR(body->dTime, 3.0f, 0.021f);
    EXPECT_NEAR(at.x, 30.0f, 0.25f);
    EXPECT_NEAR(at.y, 6.0f, 0.6f);  // stepped by hand, a little under the exact arc
    EXPECT_FLOAT_EQ(body->Gravity.y, body->g * body->dTime);
}

TEST_F(TestSpeedTest, WithoutTheBattlesPointsTheBodyStaysPut) {
    // The start point stays set; the missing target alone must disable the body.
    GameControl::I().Enemy_Target.Reset();
    auto* body = platform::SceneObject::Create("Body")->AddComponent<TestSpeed>();
    RunSeconds(0.5);
    EXPECT_EQ(body->transform().position(), glm::vec3(0.0f));
    EXPECT_FALSE(body->enabled());
}

}  // namespace
