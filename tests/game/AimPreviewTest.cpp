/*
 * Drives the ring thrower by touch and checks the chain from drag to aim, from aim to preview line
 * and landing marker, and from release to a flying ring. Most tests call the touch handlers
 * directly, while one sends finger events through the input queue to cover that route as well. The
 * fixture wires the manager while its host is inactive, because activation starts the game. A
 * separate test checks the dotted trajectory, which has its own spacing, scale and gravity.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/RingManager.h"
#include "game/Trajectory.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using game::RingManager;
using game::Trajectory;
using platform::InputEvent;

// Compares by distance, so the tolerance bounds the error of the whole vector and not of each
// coordinate.
bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    return glm::length(a - b) <= tolerance;
}

// A scene carrying the ring thrower: the landing marker tagged "Tag5", an inactive ring template with a body,
// the rings' parent and a 40-point preview line 2 m up.
class RingManagerTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // Connects the input queue to the current world, so that queued finger events reach the
        // manager during frames.
        platform::Input::Attach(platform::World::Get());
        target = platform::SceneObject::Create("Target");
        target->SetTag("Tag5");
        ring = platform::SceneObject::Create("Ring");
        ring->AddComponent<platform::SphereCollider>();
        ring->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        // The template stays inactive and only serves for copying; a thrown ring is expected to be
        // active.
        ring->SetActive(false);
        content = platform::SceneObject::Create("Rings");
        auto* lineObject = platform::SceneObject::Create("Line");
        lineObject->transform().SetPosition({0.0f, 2.0f, 0.0f});
        line = lineObject->AddComponent<platform::LineRenderer>();
        line->SetPositionCount(40);
        auto* host = platform::SceneObject::Create("RingManager");
        // Adding the component to an inactive host holds back its start until the fields below are
        // set; otherwise it would begin without ring, parent and line.
        host->SetActive(false);
        manager = host->AddComponent<RingManager>();
        manager->Speed = 30.0f;
        manager->SetRingObj(ring);
        manager->SetRingContent(&content->transform());
        manager->SetLine(line);
        host->SetActive(true);
    }

    // One complete throw: the difference between the two points sets the aim, and the end of the
    // touch releases the ring.
    void Drag(glm::vec2 from, glm::vec2 to) {
        manager->onTouchBegin(from.x, from.y);
        manager->onTouchMove(to.x, to.y);
        manager->onTouchEnd();
    }

    platform::SceneObject* target = nullptr;
    platform::SceneObject* ring = nullptr;
    platform::SceneObject* content = nullptr;
    platform::LineRenderer* line = nullptr;
    RingManager* manager = nullptr;
};

TEST_F(RingManagerTest, CreationRestartsTheGame) {
    EXPECT_EQ(RingManager::Instance.get(), manager);
    EXPECT_EQ(manager->TargetObj.get(), &target->transform());
    EXPECT_EQ(manager->ringLeftCount, 50);
    // The restart at creation already counts as the first game, so a later restart brings the
    // count to 2.
    EXPECT_EQ(manager->GameCount, 1);
    EXPECT_TRUE(Near(target->transform().position(), {0.0f, -20.0f, 0.0f}));
    EXPECT_TRUE(Near(manager->Rot, {0.0f, 1.0f, 1.0f}));
}

TEST_F(RingManagerTest, ADragAimsAClampedThrowAndTheLineEndsWhereTheMarkerLands) {
    manager->Init();
    // Init takes the start point from the line object, which stands 2 m up.
    EXPECT_TRUE(Near(manager->startPos, {0.0f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(manager->finalSpeed, 15.0f);
    manager->onTouchBegin(100.0f, 100.0f);
    EXPECT_TRUE(manager->bulletReady);
    manager->onTouchMove(300.0f, 2100.0f);  // (10, 100) after scaling: y is clamped to 50
    // The drag of (200, 2000) is divided by 20 to (10, 100), and 10 is then taken off y. tempRot
    // keeps this raw 90, while Rot holds the clamped 50.
    EXPECT_TRUE(Near(manager->tempRot, {10.0f, 90.0f, 30.0f}));
    EXPECT_TRUE(Near(manager->Rot, {10.0f, 50.0f, 30.0f}));

    const float landingTime = manager->CalcTime();
    EXPECT_NEAR(manager->CalcPos(landingTime).y, 0.0f, 1e-3f) << "lands at height 0";
    EXPECT_GT(landingTime, 0.0f);
    const glm::vec3 landing = manager->CalcPos(landingTime);
    EXPECT_TRUE(Near(target->transform().position(), landing, 1e-3f));
    EXPECT_TRUE(Near(line->GetPosition(0), manager->startPos));
    // Line points are 0.15 s of flight apart, so point 1 shows the position at 0.15 s.
    EXPECT_TRUE(Near(line->GetPosition(1), manager->CalcPos(0.15f)));
    EXPECT_TRUE(Near(line->GetPosition(39), landing, 1e-3f));
}

TEST_F(RingManagerTest, APreviewThatStaysAboveTheGroundStillEndsAtTheLandingPoint) {
    manager->Init();
    manager->onTouchBegin(0.0f, 0.0f);
    manager->onTouchMove(0.0f, 2000.0f);  // steeply up: 30 samples (4.5 s) never reach the ground
    // Guards the premise of the test: if the sample at 29 * 0.15 = 4.35 s were already below
    // ground, the checks after it would prove nothing.
    ASSERT_GT(manager->CalcPos(29 * 0.15f).y, 0.0f);
    EXPECT_TRUE(Near(line->GetPosition(29), manager->CalcPos(29 * 0.15f)));
    const glm::vec3 landing = manager->CalcPos(manager->CalcTime());
    // The 10 points beyond the 30 samples are gathered at the landing point, so the line still
    // ends at the marker.
    for (int i = 30; i < 40; ++i) EXPECT_TRUE(Near(line->GetPosition(i), landing, 1e-3f)) << i;
}

TEST_F(RingManagerTest, ReleasingThrowsANamedRingAtTheAimedVelocity) {
    manager->Init();
    Drag({0.0f, 0.0f}, {200.0f, 400.0f});
    ASSERT_EQ(manager->ringObjList.size(), 1u);
    platform::SceneObject* thrown = manager->ringObjList[0].get();
    // The name carries the index of the throw, counted from 0, so the fiftieth ring is ringObj49.
    EXPECT_EQ(thrown->name(), "ringObj0");
    EXPECT_TRUE(thrown->activeSelf());
    EXPECT_EQ(thrown->transform().parent(), &content->transform());
    EXPECT_TRUE(Near(thrown->transform().localScale(), glm::vec3(1.2f)));
    EXPECT_TRUE(Near(thrown->transform().position(), {0.0f, 2.0f, 0.0f}));
    // The drag gives 200 / 20 = 10 sideways and 400 / 20 - 10 = 10 upwards; the forward part is
    // 30.
    EXPECT_TRUE(Near(thrown->GetComponent<platform::Rigidbody>()->velocity(), {10.0f, 10.0f, 30.0f}, 1e-3f));
    EXPECT_TRUE(Near(manager->lastRot, {10.0f, 10.0f, 0.0f}));
    // Release aims again as if the drag were zero, so y is 0 - 10 = -10.
    EXPECT_TRUE(Near(manager->Rot, {0.0f, -10.0f, 30.0f})) << "back to straight ahead";
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(manager->ringLeftCount, 49);
    RunFrames(3);
    // Three frames of 1/60 s at 30 m/s cover about 1.5 m, well above the 0.5 asked for.
    EXPECT_GT(thrown->transform().position().z, 0.5f) << "the body flies";
}

TEST_F(RingManagerTest, AfterFiftyThrowsATouchNeitherShowsTheLineNorThrows) {
    for (int i = 0; i < 50; ++i) Drag({0.0f, 0.0f}, {0.0f, 100.0f});
    EXPECT_EQ(manager->ringLeftCount, 0);
    EXPECT_EQ(manager->ringObjList.back()->name(), "ringObj49");
    manager->onTouchBegin(0.0f, 0.0f);
    // With no ring left the touch does not arm the thrower, so the release that follows has
    // nothing to throw.
    EXPECT_FALSE(manager->bulletReady);
    EXPECT_FALSE(line->enabled());
    manager->onTouchEnd();
    EXPECT_EQ(manager->ringObjList.size(), 50u);

    manager->onGameRestart();
    // The old rings are checked after a frame, which leaves time for their destruction to take
    // effect.
    RunFrames(1);
    EXPECT_TRUE(manager->ringObjList.empty());
    EXPECT_EQ(content->transform().childCount(), 0);
    EXPECT_EQ(manager->ringLeftCount, 50);
    EXPECT_EQ(manager->GameCount, 2);
}

// The start point keeps its zero value until Init reads the line's position.
TEST_F(RingManagerTest, WithoutInitThrowsStartAtTheOrigin) {
    Drag({0.0f, 0.0f}, {0.0f, 100.0f});
    EXPECT_TRUE(Near(manager->ringObjList[0]->transform().position(), glm::vec3(0.0f)));
}

TEST_F(RingManagerTest, OneFingerDrivesItAndASecondFingerIsIgnored) {
    // Queued events take effect in the next frame, so each stage of the gesture is followed by a
    // RunFrames before the next is checked.
    platform::Input::Queue(InputEvent::FingerDown(0, {100.0f, 100.0f}));
    RunFrames(1);
    EXPECT_TRUE(manager->bulletReady);
    platform::Input::Queue(InputEvent::FingerMove(0, {100.0f, 300.0f}));
    RunFrames(1);
    // (300 - 100) / 20 = 10; calcY holds the scaled drag before the 10 is subtracted.
    EXPECT_FLOAT_EQ(manager->calcY, 10.0f);
    platform::Input::Queue(InputEvent::FingerDown(1, {500.0f, 500.0f}));
    platform::Input::Queue(InputEvent::FingerMove(0, {100.0f, 900.0f}));
    RunFrames(1);
    // Had the move to 900 been taken while two fingers were down, this would read 800 / 20 = 40.
    EXPECT_FLOAT_EQ(manager->calcY, 10.0f) << "two fingers: ignored";
    // The second finger leaves first, so that the last release comes from the finger that started
    // the aim; one ring is expected from the whole gesture.
    platform::Input::Queue(InputEvent::FingerUp(1));
    RunFrames(1);
    platform::Input::Queue(InputEvent::FingerUp(0));
    RunFrames(2);
    EXPECT_EQ(manager->ringObjList.size(), 1u);
}

TEST_F(RingManagerTest, TheHintTimerRunsWhileThereIsNoLeadObject) {
    RunFrames(60);
    // Sixty frames are one second, so the timer falls from 10 to about 9; a throw sets it back to
    // 10.
    EXPECT_NEAR(manager->tipInterval, 9.0f, 0.05f);
    Drag({0.0f, 0.0f}, {0.0f, 100.0f});
    EXPECT_FLOAT_EQ(manager->tipInterval, 10.0f);
}

TEST(TrajectoryTest, DotsShrinkAlongTheThrowUnderTheTwoDimensionalGravity) {
    // This test has no fixture, so it clears the world itself, here and again at the end.
    platform::World::Reset();
    auto* parent = platform::SceneObject::Create("Dots");
    auto* dot = platform::SceneObject::Create("Dot");
    auto* host = platform::SceneObject::Create("Trajectory");
    // As with the ring manager, the references must be in place before activation, since the dots
    // are made from them.
    host->SetActive(false);
    auto* trajectory = host->AddComponent<Trajectory>();
    trajectory->SetDot(&dot->transform());
    trajectory->SetDotsParent(&parent->transform());
    host->SetActive(true);
    platform::World::Get().Step(1.0 / 60.0);

    EXPECT_FALSE(parent->activeSelf()) << "hidden until shown";
    ASSERT_EQ(trajectory->m_dotsList.size(), 20u);
    EXPECT_FLOAT_EQ(trajectory->m_dotsList[0]->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(trajectory->m_dotsList[1]->localScale().x, 0.95f);
    // The scale falls by 0.05 per dot: dot 17 has 1 - 0.85 = 0.15 and dot 18 has 0.1. Dot 19 would
    // get 0.05 but stays at the lower limit of 0.1.
    EXPECT_NEAR(trajectory->m_dotsList[17]->localScale().x, 0.15f, 1e-4f);
    EXPECT_NEAR(trajectory->m_dotsList[18]->localScale().x, 0.1f, 1e-4f)
        << "stops shrinking at the least scale";
    EXPECT_NEAR(trajectory->m_dotsList[19]->localScale().x, 0.1f, 1e-4f);

    trajectory->UpdateDots({1.0f, 2.0f}, {10.0f, 20.0f});
    for (int j = 0; j < 20; ++j) {
        // Dots are 0.01 s apart and the first is already one step along: for j = 0, x is 1 + 10 *
        // 0.01 = 1.1.
        const float tau = 0.01f * static_cast<float>(j + 1);
        const glm::vec3 expected{1.0f + 10.0f * tau, 2.0f + 20.0f * tau - 0.5f * 9.81f * tau * tau, 0.0f};
        EXPECT_TRUE(Near(trajectory->m_dotsList[static_cast<std::size_t>(j)]->position(), expected)) << j;
    }
    trajectory->Show();
    EXPECT_TRUE(parent->activeSelf());
    platform::World::Reset();
}

}  // namespace
