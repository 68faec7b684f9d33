/*
 * Checks who is told about a collision or a trigger entry, how often and in which order. Record
 * makes an object write what it hears into the shared journal, and its onNext hook lets a test act
 * from inside the callback; Steps then runs the physics. Most expectations compare the whole
 * journal, so a repeated, missing or reordered line fails as well. In these tests the side created
 * first is told first, which makes the order of the setup lines matter. The rest covers layer
 * rules, the defaults after a world reset and callbacks that destroy, throw or change a collider.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Physics.h"
#include "tests/platform/PhysicsFixture.h"

namespace platform_tests {
namespace {

using platform::BoxCollider;
using platform::Collider;
using platform::Collision;
using platform::Physics;
using platform::Ref;
using platform::Rigidbody;
using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PhysicsContactTest : public PhysicsFixture {
protected:
    // Fails a test if an exception was logged during it, so a test that provokes one on purpose
    // has to clear logTypes before it ends. The check comes before the base class takes its own
    // state down.
    void TearDown() override {
        EXPECT_EQ(std::count(logTypes.begin(), logTypes.end(), platform::LogType::Exception), 0)
            << "no callback may fail";
        PhysicsFixture::TearDown();
    }
};

TEST_F(PhysicsContactTest, ATouchReachesBothObjectsOnceWithTheOthersTag) {
    Record(Floor(), "floor");
    // A ball comes to rest with its centre at 0.5, so from 0.6 it drops a tenth and lands early in
    // the run. The many steps left over would show any repeated report.
    auto* ball = Ball("Ball", {0.0f, 0.6f, 0.0f});
    ball->SetTag("selfarrow");
    Record(ball, "ball");
    Steps(60);
    EXPECT_THAT(journal, ElementsAre("floor hit Ball (selfarrow)", "ball hit Floor (floor)"))
        << "resting on the floor is no new touch";
}

TEST_F(PhysicsContactTest, TheBodysObjectHearsBesideTheCollidersAndTheOtherSideSeesTheBody) {
    auto* floor = Floor();
    auto* arrow = SceneObject::Create("Arrow");
    arrow->SetTag("enemyarrow");
    arrow->transform().SetPosition({0.0f, 1.2f, 0.0f});
    auto* tip = SceneObject::Create("Tip");
    tip->SetTag("untagged tip");
    tip->transform().SetParent(&arrow->transform(), false);
    // Only the tip carries a collider. It hangs 1 below the body, with its centre at 0.2 and its
    // underside at 0.1, so it meets the floor while the arrow itself is still far above.
    tip->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    tip->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.2f));
    auto* body = arrow->AddComponent<Rigidbody>();
    Record(arrow, "arrow");
    Record(tip, "tip");
    std::string seen;
    // The collision names both parts: the collider is the one that touched, on Tip, while the
    // rigidbody and the transform belong to Arrow, the object the floor's journal line names too.
    Record(floor, "floor")->onNext = [&](const Collision* c, Collider*) {
        seen = c->collider->gameObject().name() + " of " + c->rigidbody->gameObject().name();
        EXPECT_EQ(c->rigidbody.get(), body);
        EXPECT_EQ(c->transform(), &arrow->transform());
    };
    Steps(30);
    EXPECT_THAT(journal, ElementsAre("floor hit Arrow (enemyarrow)", "tip hit Floor (floor)",
                                     "arrow hit Floor (floor)"));
    EXPECT_EQ(seen, "Tip of Arrow");
}

TEST_F(PhysicsContactTest, ATriggerOnAMovingBodyTellsTheBodysObjectToo) {
    auto* post = SceneObject::Create("Post");
    post->transform().SetPosition({5.0f, 0.0f, 0.0f});
    post->AddComponent<BoxCollider>();
    auto* cart = SceneObject::Create("Cart");
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Fifty steps of 0.02 s at speed 5 take the cart to x = 5, the very place of the post. A solid
    // contact would have stopped it short of that.
    body->SetVelocity({5.0f, 0.0f, 0.0f});
    auto* sensor = SceneObject::Create("Sensor");
    sensor->transform().SetParent(&cart->transform(), false);
    sensor->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto* box = sensor->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    Record(cart, "cart");
    Record(sensor, "sensor");
    Record(post, "post");
    Steps(50);
    // Unlike a collision, a trigger entry names the object of the collider itself: the post hears
    // of Sensor, not of Cart. The cart is told as well, since its body carries the sensor.
    EXPECT_THAT(journal, ElementsAre("post entered Sensor", "sensor entered Post", "cart entered Post"));
    EXPECT_NEAR(cart->transform().position().x, 5.0f, 1e-3f) << "a trigger holds nothing back";
}

TEST_F(PhysicsContactTest, DisabledBehavioursHearContactsAsTheEngineTellsThem) {
    Floor();
    auto* ball = Ball("Ball", {0.0f, 0.6f, 0.0f});
    // Disabling the recorder does not silence it; contact callbacks arrive regardless of the
    // enabled state.
    Record(ball, "ball")->SetEnabled(false);
    Steps(30);
    EXPECT_THAT(journal, ElementsAre("ball hit Floor (floor)"));
}

// Static means a collider without a Rigidbody. The others have one, which is kinematic except for
// Dynamic, and the two trigger kinds differ only in whether a kinematic body is present.
enum class Kind { Static, Dynamic, Kinematic, StaticTrigger, KinematicTrigger };

// One row of the table below. The name becomes the suffix of the test, so it must be unique and
// made of letters and digits.
struct PairCase {
    const char* name;
    Kind first;
    Kind second;
    const char* expected;  // "hit", "entered" or "" for nothing
};

class PairTest : public PhysicsContactTest, public ::testing::WithParamInterface<PairCase> {
protected:
    SceneObject* Make(const std::string& name, Kind kind, const glm::vec3& at) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->SetIsTrigger(kind == Kind::StaticTrigger ||
                                                     kind == Kind::KinematicTrigger);
        if (kind == Kind::Dynamic || kind == Kind::Kinematic || kind == Kind::KinematicTrigger) {
            auto* body = o->AddComponent<Rigidbody>();
            // Without gravity a dynamic object does not fall out of the overlap before the contact
            // is reported.
            body->SetUseGravity(false);
            body->SetIsKinematic(kind != Kind::Dynamic);
        }
        Record(o, name);
        return o;
    }
};

TEST_P(PairTest, OverlappingCollidersReportAsTheEngineDoes) {
    Make("a", GetParam().first, glm::vec3(0.0f));
    Make("b", GetParam().second, {0.5f, 0.0f, 0.0f});
    Steps(3);
    const std::string what = GetParam().expected;
    if (what.empty()) {
        EXPECT_THAT(journal, IsEmpty());
        return;
    }
    // Only the start is compared because a collision line goes on with the tag in brackets and an
    // entry line does not. ElementsAre still demands exactly two lines, so three steps of overlap
    // must give one report for each side.
    EXPECT_THAT(journal, ElementsAre(::testing::StartsWith("a " + what + " b"),
                                     ::testing::StartsWith("b " + what + " a")));
}

// The table follows two rules. A hit needs two solid colliders and at least one dynamic body. An
// entry needs at least one trigger and at least one body of whichever kind, so a static trigger
// misses a static collider, but a kinematic trigger notices it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PairTest,
    ::testing::Values(PairCase{"StaticAndDynamic", Kind::Static, Kind::Dynamic, "hit"},
                      PairCase{"KinematicAndDynamic", Kind::Kinematic, Kind::Dynamic, "hit"},
                      PairCase{"StaticAndKinematic", Kind::Static, Kind::Kinematic, ""},
                      PairCase{"KinematicAndKinematic", Kind::Kinematic, Kind::Kinematic, ""},
                      PairCase{"TwoStatic", Kind::Static, Kind::Static, ""},
                      PairCase{"StaticTriggerAndStatic", Kind::StaticTrigger, Kind::Static, ""},
                      PairCase{"StaticTriggerAndKinematic", Kind::StaticTrigger, Kind::Kinematic, "entered"},
                      PairCase{"StaticTriggerAndDynamic", Kind::StaticTrigger, Kind::Dynamic, "entered"},
                      PairCase{"KinematicTriggerAndStatic", Kind::KinematicTrigger, Kind::Static, "entered"},
                      PairCase{"TwoStaticTriggers", Kind::StaticTrigger, Kind::StaticTrigger, ""},
                      PairCase{"TwoKinematicTriggers", Kind::KinematicTrigger, Kind::KinematicTrigger,
                               "entered"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContactTest, ATriggerReportsEachEntryOnceAndDoesNotHoldTheBodyBack) {
    auto* zone = SceneObject::Create("Zone");
    zone->transform().SetPosition({0.0f, 5.0f, 0.0f});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({4.0f, 1.0f, 4.0f});
    box->SetIsTrigger(true);
    Record(zone, "zone");
    auto* ball = Ball("Ball", {0.0f, 8.0f, 0.0f});
    Record(ball, "ball");
    // Falls from the same height but 10 to the side, clear of the zone, and so shows how an
    // undisturbed ball moves. Equal height and speed at the end prove that the trigger has not
    // slowed the other one.
    auto* control = Ball("Control", {10.0f, 8.0f, 0.0f});

    Steps(60);
    EXPECT_THAT(journal, ElementsAre("zone entered Ball", "ball entered Zone"));
    EXPECT_FLOAT_EQ(ball->transform().position().y, control->transform().position().y);
    EXPECT_FLOAT_EQ(BodyOf(ball)->velocity().y, BodyOf(control)->velocity().y);

    // The first fall carried the ball right through the zone. Put back at the top with no speed it
    // repeats that fall, and having left the zone it counts as a new entry.
    ball->transform().SetPosition({0.0f, 8.0f, 0.0f});
    BodyOf(ball)->SetVelocity(glm::vec3(0.0f));
    Steps(60);
    EXPECT_THAT(journal, ElementsAre("zone entered Ball", "ball entered Zone", "zone entered Ball",
                                     "ball entered Zone"));
}

TEST_F(PhysicsContactTest, ABodyRestingInsideATriggerEntersItOnlyOnce) {
    auto* zone = SceneObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize(glm::vec3(10.0f));
    box->SetIsTrigger(true);
    Record(zone, "zone");
    // The floor lies inside the zone too, but both are static, so that pair adds no line to the
    // journal.
    Floor();
    Ball("Ball", {0.0f, 1.0f, 0.0f});
    Steps(200);
    EXPECT_THAT(journal, ElementsAre("zone entered Ball")) << "asleep or awake, it stays inside";
}

TEST_F(PhysicsContactTest, IgnoredLayersPassThroughEachOtherAndReportNothing) {
    auto* floor = Floor();
    floor->SetLayer(9);
    Record(floor, "floor");
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: the setting belongs to the pair, whichever is named first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    auto* ghost = Ball("Ghost", {0.0f, 1.0f, 0.0f});
    ghost->SetLayer(8);
    // Stays on the default layer, so it shows that the floor still holds other objects up.
    auto* solid = Ball("Solid", {3.0f, 1.0f, 0.0f});
    Steps(50);
    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.03f);
    EXPECT_THAT(journal, ElementsAre("floor hit Solid (Untagged)"));

    // Passing false makes the pair collide again. The ghost has fallen through by now, so it is
    // lifted back above the floor and its speed is cleared before the second run.
    Physics::IgnoreLayerCollision(8, 9, false);
    ghost->transform().SetPosition({0.0f, 1.0f, 0.0f});
    BodyOf(ghost)->SetVelocity(glm::vec3(0.0f));
    Steps(50);
    EXPECT_NEAR(ghost->transform().position().y, 0.5f, 0.03f);
    EXPECT_THAT(journal, ElementsAre("floor hit Solid (Untagged)", "floor hit Ghost (Untagged)"));
}

TEST_F(PhysicsContactTest, AnObjectMovedToAnotherLayerFollowsThatLayersRules) {
    auto* floor = Floor();
    floor->SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    auto* ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    // Five steps are a tenth of a second, so the ball is still high in the air when it changes
    // layer. Had it kept layer 0, it would fall through the floor.
    Steps(5);
    ball->SetLayer(20);
    Steps(100);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f) << "layer 20 still meets layer 9";
}

TEST_F(PhysicsContactTest, EachPartOfABodyKeepsToTheRulesOfItsOwnLayer) {
    auto* floor = Floor();
    floor->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    auto* cart = Ball("Cart", {0.0f, 3.0f, 0.0f});
    auto* mast = SceneObject::Create("Mast");
    mast->SetLayer(8);
    mast->transform().SetParent(&cart->transform(), false);
    // When the cart rests at 0.5 the mast's centre is at -0.5, below the floor's surface. If the
    // mast took the cart's layer, its underside 1.15 below the centre would hold the cart up at
    // about that height.
    mast->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    mast->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.3f));
    Steps(100);
    EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.03f) << "the mast below goes through the floor";
}

TEST_F(PhysicsContactTest, LayersOutsideTheThirtyTwoAreLoggedAndChangeNothing) {
    // One call goes past the upper end and one below the lower end, each paired with the valid
    // layer 3. The loop then checks that no pair of layer 3 was changed by accident.
    Physics::IgnoreLayerCollision(3, 32);
    Physics::IgnoreLayerCollision(-1, 3);
    EXPECT_TRUE(Logged("Layer numbers must be between 0 and 31"));
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, layer));
}

TEST_F(PhysicsContactTest, ANewWorldStartsWithTheDefaultSettings) {
    // These settings are shared by the whole program rather than owned by an object, so each is
    // moved off its default first to show that the reset brings it back.
    Physics::SetGravity({0.0f, 1.0f, 0.0f});
    Physics::SetSleepThreshold(3.0f);
    Physics::IgnoreLayerCollision(1, 2);
    platform::World::Reset();
    EXPECT_EQ(Physics::gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    EXPECT_FLOAT_EQ(Physics::sleepThreshold(), 0.005f);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
}

// Destroyed at once or only marked for the end of the frame, the ball hears no contact of its own.
TEST_F(PhysicsContactTest, AnObjectDestroyedInACallbackHearsNothingMore) {
    const struct {
        const char* name;
        void (*destroy)(platform::Object*);
    } cases[] = {{"at once", [](platform::Object* o) { platform::DestroyImmediate(o); }},
                 {"marked", [](platform::Object* o) { platform::Destroy(o); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The floor of the previous pass would otherwise remain. The journal belongs to the
        // fixture and not to the world, so it needs clearing separately.
        platform::World::Reset();
        journal.clear();
        // The floor is created before the ball and is told first, so the ball is destroyed, or
        // marked, before its own turn comes.
        Record(Floor(), "floor")->onNext = [&c](const Collision* hit, Collider*) {
            c.destroy(hit->gameObject());
        };
        auto* ball = Ball("Ball", {0.0f, 0.6f, 0.0f});
        // Turns false once the object is gone. The plain pointer must not be used after the steps.
        Ref<SceneObject> ref(ball);
        Record(ball, "ball");
        Steps(30);
        EXPECT_FALSE(ref);
        EXPECT_THAT(journal, ElementsAre("floor hit Ball (Untagged)"));
    }
}

TEST_F(PhysicsContactTest, AnObjectThatDestroysItselfInItsCallbackLeavesTheOtherSideUntold) {
    auto* ball = Ball("Ball", {0.0f, 0.6f, 0.0f});
    // Here the ball is created before the floor, so it hears first and is gone before the floor's
    // turn.
    Record(ball, "ball")->onNext = [ball](const Collision*, Collider*) { platform::DestroyImmediate(ball); };
    Record(Floor(), "floor");
    Steps(30);
    EXPECT_THAT(journal, ElementsAre("ball hit Floor (floor)"))
        << "the floor is not told about a collider that is gone";
}

TEST_F(PhysicsContactTest, DestroyingAnotherObjectInACallbackDropsItsContactsOfTheSameStep) {
    auto* floor = Floor();
    auto* left = Ball("Left", {-2.0f, 0.6f, 0.0f});
    auto* right = Ball("Right", {2.0f, 0.6f, 0.0f});
    Record(left, "left");
    Record(right, "right");
    Record(floor, "floor")->onNext = [&](const Collision* c, Collider*) {
        // Both balls start at the same height and land in the same step. The floor's first report
        // destroys the ball it does not name, while that ball's contact is still waiting to be
        // told.
        platform::DestroyImmediate(c->gameObject() == left ? right : left);
    };
    Steps(30);
    // Stops the test before the indexing below if lines are missing. Four lines would mean that
    // the destroyed ball's contact was told after all.
    ASSERT_EQ(journal.size(), 2u) << ::testing::PrintToString(journal);
    EXPECT_EQ(journal[0].substr(0, 9), "floor hit");
    // Which ball the floor hears of first is left open, so the expected second line depends on the
    // survivor.
    const bool leftSurvived = journal[0] == "floor hit Left (Untagged)";
    EXPECT_EQ(journal[1], leftSurvived ? "left hit Floor (floor)" : "right hit Floor (floor)");
}

TEST_F(PhysicsContactTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    Record(Floor(), "floor")->onNext = [](const Collision*, Collider*) {
        throw std::runtime_error("broken");
    };
    Record(Ball("Ball", {0.0f, 0.6f, 0.0f}), "ball");
    Steps(30);
    EXPECT_THAT(journal, ElementsAre("floor hit Ball (Untagged)", "ball hit Floor (floor)"));
    EXPECT_TRUE(Logged("broken (in 'Floor')"));
    // The exception was wanted here; left in the list it would fail the check in TearDown.
    logTypes.clear();
}

TEST_F(PhysicsContactTest, AnArrowThatTurnsIntoAKinematicTriggerWhereItHitsStaysThere) {
    Record(Floor(), "floor");
    auto* arrow = Ball("Arrow", {0.0f, 3.0f, 0.0f}, 0.2f);
    Record(arrow, "arrow")->onNext = [arrow](const Collision*, Collider*) {
        // Changes the collider and the body from within their own collision callback, while the
        // step's contacts are still being told. From then on the arrow neither falls nor is
        // pushed.
        arrow->GetComponent<Collider>()->SetIsTrigger(true);
        BodyOf(arrow)->SetIsKinematic(true);
    };
    Steps(60);
    const glm::vec3 stuck = arrow->transform().position();
    // The tolerance is wide because the arrow freezes where the step of the impact left it, which
    // need not be its exact resting height of 0.2.
    EXPECT_NEAR(stuck.y, 0.2f, 0.15f);
    Steps(60);
    EXPECT_EQ(arrow->transform().position(), stuck);
    // The solid pair ends and a trigger pair begins, so each side hears one entry after its hit. A
    // kinematic trigger against a static floor is reported, as in the table of kinds above, and
    // the second run adds nothing.
    EXPECT_THAT(journal, ElementsAre("floor hit Arrow (Untagged)", "arrow hit Floor (floor)",
                                     "floor entered Arrow", "arrow entered Floor"))
        << "as a trigger the pair is a new one";
}

TEST_F(PhysicsContactTest, NoStepAndNoContactRunAtTimeScaleZero) {
    Record(Floor(), "floor");
    // Just 0.02 above its resting height, so the ball would land within a few steps if any were
    // run.
    auto* ball = Ball("Ball", {0.0f, 0.52f, 0.0f});
    platform::Time::SetTimeScale(0.0f);
    RunFrames(30);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FLOAT_EQ(ball->transform().position().y, 0.52f);
}

}  // namespace
}  // namespace platform_tests
