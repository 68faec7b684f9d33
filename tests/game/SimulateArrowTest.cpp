/*
 * Flies the player's arrows and checks their path, the choice of target, the turn that follows,
 * and what hits, death and the bomb prop do to an archer. A launch message starts a normal shot,
 * computed from the force and angle in Control(), or a homing one, aimed through the enemy lists
 * there. The archers then move their arrows step by step, with the camera's state deciding whether
 * a normal arrow moves at all. Several tests run their cases in one world, so an archer is
 * switched off at the end of its case and does not answer the next launch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/Hero_deadBody.h"
#include "game/SimulateArrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMeshes.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Move_Target;
using game::SimulateArrow;

class SimulateArrowTest : public game_tests::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Nothing hands the turn over while a test flies its arrows.
        camera->move_Target = Move_Target::none;
    }
    // Sends the launch alone, without a refresh before it. A test that wants the arrows back with
    // their archers sends REFRESH_ONSELF itself.
    static void Launch(bool homing) {
        if (homing)
            framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH,
                                                  framework::MsgDispatcher::Args(true));
        else
            framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH);
    }
    static glm::vec3 ArrowAt(const SimulateArrow& archer) { return archer.Attack_Trans->position(); }
};

TEST_F(SimulateArrowTest, ANormalShotFollowsTheHandIntegratedArc) {
    struct Case {
        float force;
        float angle;
    };
    for (const Case& c : {Case{50.0f, 30.0f}, Case{90.0f, 60.0f}, Case{0.0f, 30.0f}}) {
        SimulateArrow& archer =
            SelfArcher("hero_" + std::to_string(static_cast<int>(c.force)), {100.0f, 0.0f, 0.0f});
        Control().F = c.force;
        Control().angle = c.angle;
        Launch(false);
        // Read after the launch but before any step, since the launch is what puts the arrow at
        // its start point.
        const glm::vec3 start = ArrowAt(archer);
        EXPECT_EQ(start, glm::vec3(100.0f, 2.0f, 0.0f));
        EXPECT_FLOAT_EQ(archer.Attack_Trans->localScale().x, SimulateArrow::kArrowScale);
        // The launch speed: the force, spread by at most 5 %, towards the enemy and upwards.
        EXPECT_GE(-archer.Power, c.force * 0.95f);
        EXPECT_LE(-archer.Power, c.force * 1.05f);
        const float rad = glm::radians(c.angle);
        // Power is negative, because the enemy lies towards smaller x. A force of 50 at 30
        // degrees, before the spread, gives a speed of about -43.3 along x and 25 upwards.
        EXPECT_NEAR(archer.MoveSpeed.x, archer.Power * std::cos(rad), 1e-3f);
        EXPECT_NEAR(archer.MoveSpeed.y, -archer.Power * std::sin(rad), 1e-3f);

        RunSteps(40);
        const float step = kStep;
        // The number of steps is worked out from the arrow's own clock, not taken to be 40, so
        // steps in which the arrow did not move are left out. The assertion keeps the comparison
        // from passing on an arrow that hardly flew.
        const int steps = static_cast<int>(std::lround(archer.dTime / (SimulateArrow::kNormalClock * step)));
        ASSERT_GT(steps, 30);
        glm::vec3 expected = start;
        float clock = 0.0f;
        // Repeats the flight's own sum. The clock moves on before it is used, so the first step
        // already feels gravity; adding in the other order would give a slightly different path.
        for (int i = 0; i < steps; ++i) {
            clock += SimulateArrow::kNormalClock * step;
            expected += (archer.MoveSpeed + glm::vec3(0.0f, archer.Gravity * clock, 0.0f)) * step * 2.0f;
        }
        const glm::vec3 at = ArrowAt(archer);
        EXPECT_NEAR(at.x, expected.x, 1e-2f) << c.force;
        EXPECT_NEAR(at.y, expected.y, 1e-2f) << c.force;
        EXPECT_NEAR(at.z, 0.0f, 1e-4f);
        if (c.force == 0.0f) {
            EXPECT_NEAR(at.x, start.x, 1e-4f) << "without force the arrow only falls";
        } else {
            EXPECT_LT(at.x, start.x);
        }
        // Switched off so that only the next case's archer reacts to the next launch.
        archer.gameObject().SetActive(false);
    }
}

TEST_F(SimulateArrowTest, ANormalArrowStandsStillWhileTheCameraFollowsThePlayersFortress) {
    SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    Control().F = 60.0f;
    Control().angle = 40.0f;
    Launch(false);
    RunSteps(5);
    const glm::vec3 flown = ArrowAt(archer);
    // The camera's state alone stops the arrow: nothing is sent to the archer, and the position
    // has to stay exactly equal over ten steps. Once the state changes back, the same flight goes
    // on.
    camera->move_Target = Move_Target::Is_Follow_self_Fortress;
    RunSteps(10);
    EXPECT_EQ(ArrowAt(archer), flown);
    camera->move_Target = Move_Target::none;
    RunSteps(2);
    EXPECT_NE(ArrowAt(archer), flown);
}

TEST_F(SimulateArrowTest, AHomingArrowArcsOverAndReachesItsTargetEvenWhenTheTargetMoves) {
    SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    auto& target = Tagged("enemy_0", game::GameTags::enemy, {-100.0f, 10.0f, 0.0f});
    Control().Cur_Enemy_heros_List = {&target.transform()};
    Control().Temp_Enemy_List = {&target.transform()};
    // With 0.5 the lift of the arc reaches 150 × 0.5 = 75, well above the height of 60 asked for
    // below.
    Control().ballisticOffset = 0.5f;
    // The camera has to follow the player's arrow first, so that the handover during the fall
    // shows as a change.
    camera->move_Target = Move_Target::Is_Follow_self_arrow;
    Launch(true);
    EXPECT_TRUE(archer.sw);
    EXPECT_EQ(archer.Cur_Target.get(), &target);
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        RunSteps(1);
        highest = std::max(highest, ArrowAt(archer).y);
    }
    // The sine arc lifts the middle of the flight by up to 150 × the ballistic offset.
    EXPECT_GT(highest, 60.0f);
    EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_enemy_Fortress)
        << "falling, it hands the camera over";
    // Moved in all three axes after the launch, so the arrow has to follow the target's present
    // place in each of them.
    target.transform().SetPosition({-120.0f, 20.0f, 5.0f});
    RunSteps(200);
    // The end point is raised by a small amount that depends on the archer's place: 100 × 0.01 ×
    // 0.5 = 0.5 here.
    const glm::vec3 lift(0.0f, archer.transform().position().x * 0.01f * Control().ballisticOffset, 0.0f);
    const glm::vec3 expected = target.transform().position() + archer.excursion + lift;
    EXPECT_NEAR(glm::length(ArrowAt(archer) - expected), 0.0f, 1e-2f);
}

TEST_F(SimulateArrowTest, ArchersBeyondTheFirstSpreadOverTheEnemiesOrAimAtTheirMirroredPlace) {
    auto& first = Tagged("enemy_0", game::GameTags::enemy, {-100.0f, 0.0f, 0.0f});
    auto& second = Tagged("enemy_1", game::GameTags::enemy, {-110.0f, 0.0f, 0.0f});
    Control().Cur_Enemy_heros_List = {&first.transform(), &second.transform()};
    // The same two enemies in reverse order, so a target shows which of the two lists it was taken
    // from.
    Control().Temp_Enemy_List = {&second.transform(), &first.transform()};
    std::vector<SimulateArrow*> archers;
    for (int i = 0; i < 7; ++i)
        archers.push_back(&SelfArcher("hero_" + std::to_string(i), {120.0f + i, 0.0f, 0.0f}));
    Launch(true);
    // The first archer reads the rotated list. The others take their place in line modulo the two
    // enemies from the plain list: 1 gives the second, 2 the first, 5 the second.
    EXPECT_EQ(archers[0]->Cur_Target.get(), &second) << "the first archer takes the rotated list's head";
    EXPECT_EQ(archers[1]->Cur_Target.get(), &second);
    EXPECT_EQ(archers[2]->Cur_Target.get(), &first);
    EXPECT_EQ(archers[5]->Cur_Target.get(), &second);
    // Two enemies take three archers each, places 0 to 5. Place 6 is left without a target and
    // aims at a point instead, at x = -100 + 1.8 × 126 = 126.8.
    EXPECT_FALSE(archers[6]->Cur_Target) << "three archers per enemy at most";
    EXPECT_EQ(archers[6]->Cur_Target_Pos, glm::vec3(-100.0f + 1.8f * 126.0f, -2.0f, 0.0f));
}

TEST_F(SimulateArrowTest, WithNothingToAimAtTheArcherDoesNotShootAndTheTurnGoesOn) {
    struct Case {
        const char* name;
        bool rotatedListEmpty;
        const char* logged;
    };
    for (const Case& c : {Case{"empty rotated list", true, "没有可以追踪的敌人"},
                          Case{"target on the arrow", false, "目标就在箭上"}}) {
        SimulateArrow& archer = SelfArcher(std::string("hero_") + c.name, {100.0f, 0.0f, 0.0f});
        // The lists are set to this case's archer alone, because the archers of earlier cases are
        // only switched off and would otherwise still stand in them.
        Control().Cur_Self_heros_List = {&archer.transform()};
        Control().Cur_self_Bird = {archer.bird};
        // At the arrow's start, less the offset every homing aim adds.
        auto& target =
            Tagged(std::string("enemy_") + c.name, game::GameTags::enemy, glm::vec3(100.0f, 5.0f, 0.0f));
        Control().Cur_Enemy_heros_List = {&target.transform()};
        // The plain enemy list holds a target in both cases. The first archer does not fall back
        // on it when the rotated list is empty, unlike a saviour.
        Control().Temp_Enemy_List.clear();
        if (!c.rotatedListEmpty) Control().Temp_Enemy_List = {&target.transform()};
        Launch(true);
        EXPECT_FALSE(archer.sw) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        // The set-up left the camera following nothing, so the turn has to be started by hand
        // before its end can be checked.
        camera->ChangeTo_self_arrow();
        RunSteps(30);
        EXPECT_EQ(ArrowAt(archer), glm::vec3(100.0f, 2.0f, 0.0f)) << c.name;
        // No arrow falls here to hand the camera over, so the turn has to move on by the time that
        // passes.
        RunSeconds(12.0);
        EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_enemy_Fortress) << c.name;
        // Brings the camera back to the player's side and then to following nothing, the state in
        // which the next case has to begin.
        camera->ChangeTo_self_Fortress();
        camera->move_Target = Move_Target::none;
        archer.gameObject().SetActive(false);
    }
}

TEST_F(SimulateArrowTest, RefreshingStaggersTheHomingClockByTheArchersPlace) {
    struct Case {
        float x;
        float counter;
    };
    // The clock is the remainder of x divided by 100, in thousandths, with the sign kept: 123
    // leaves 23 and gives 0.023, -123 gives -0.023, 50 gives 0.05, and 100 leaves nothing.
    for (const Case& c :
         {Case{123.0f, 0.023f}, Case{-123.0f, -0.023f}, Case{50.0f, 0.05f}, Case{100.0f, 0.0f}}) {
        SimulateArrow& archer = SelfArcher("hero", {c.x, 0.0f, 0.0f});
        // The flags are raised by hand first, so that the refresh has something to clear.
        archer._IsFind = archer.sw = true;
        archer.bird->_landing = true;
        framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONSELF);
        EXPECT_NEAR(archer.counter, c.counter, 1e-5f) << c.x;
        EXPECT_FALSE(archer._IsFind || archer.sw);
        EXPECT_FALSE(archer.bird->_landing);
        // A refreshed arrow lies at the archer's own position; the start point 2 above it is used
        // only from the launch on.
        EXPECT_EQ(ArrowAt(archer), archer.transform().position());
        archer.gameObject().SetActive(false);
    }
}

TEST_F(SimulateArrowTest, HitsCountByTheTagOfWhatTouches) {
    struct Case {
        const char* tag;
        int attack;
        int hits;
        int hp;
        bool dead;
    };
    // An archer starts with 100 points and each enemy arrow takes enemy_Attack. Two hits of 50 end
    // at exactly 0, which already counts as dead, while three of 30 leave 10. A boss arrow takes
    // 9999 whatever the attack is; the player's own arrows and the floor take nothing.
    for (const Case& c : {Case{game::GameTags::enemyarrow, 25, 1, 75, false},
                          Case{game::GameTags::enemyarrow, 50, 2, 0, true},
                          Case{game::GameTags::enemyarrow, 30, 3, 10, false},
                          Case{game::GameTags::bossarrow, 25, 1, 100 - 9999, true},
                          Case{game::GameTags::selfarrow, 25, 2, 100, false},
                          Case{game::GameTags::floor, 25, 1, 100, false}}) {
        SimulateArrow& archer = SelfArcher(std::string("hero_") + c.tag, {100.0f, 0.0f, 0.0f});
        SelfArcher("hero_other", {110.0f, 0.0f, 0.0f});  // the battle goes on
        Control().enemy_Attack = c.attack;
        for (int i = 0; i < c.hits; ++i) {
            // Every hit uses a fresh arrow, so the number of arrows kept by the archer can be
            // compared with the number of hits.
            game::Bird& hit = Arrow("hit", c.tag);
            hit.transform().SetPosition({95.0f, 3.0f, 0.0f});
            archer.OnCollisionEnter(ContactWith(hit.gameObject()));
            if (std::string(c.tag) == game::GameTags::enemyarrow) {
                EXPECT_TRUE(hit._landing);
                EXPECT_TRUE(hit.collider.get(hit)->isTrigger());
                EXPECT_TRUE(hit.rigidbody->isKinematic());
                // The arrow is pulled from where it touched, (95, 3, 0), to the archer's own
                // position.
                EXPECT_EQ(hit.transform().position(), archer.transform().position());
            }
        }
        EXPECT_EQ(archer.HP(), c.hp) << c.tag << " x" << c.hits;
        EXPECT_EQ(archer.isDead, c.dead) << c.tag << " x" << c.hits;
        const bool stuck = std::string(c.tag) == game::GameTags::enemyarrow;
        // The arrow that kills is kept as well: the case with two hits of 50 ends with a dead
        // archer and two arrows.
        EXPECT_EQ(archer.arrow_List.size(), stuck ? static_cast<std::size_t>(c.hits) : 0u);
    }
}

TEST_F(SimulateArrowTest, DeathTurnsTheBodyIntoARagdollOnceAndLeavesTheBattle) {
    SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    SimulateArrow& other = SelfArcher("hero_1", {110.0f, 0.0f, 0.0f});
    auto& place = archer.transform();
    // The dead body waits as an inactive child. Its arm is tagged self and the prop is not, so the
    // two show which bodies the death sets free.
    auto& dead = Node("hero_0_dead", place.position(), &place);
    dead.gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    auto* deadCollider = dead.gameObject().AddComponent<platform::BoxCollider>();
    auto* ragdoll = dead.gameObject().AddComponent<game::Hero_deadBody>();
    auto& limb = Node("hero_0_dead", place.position(), &dead);  // named like the dead body: no part to free
    limb.gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    auto& arm = Node("arm", place.position(), &dead);
    arm.gameObject().SetTag(game::GameTags::self);
    auto* armBody = arm.gameObject().AddComponent<platform::Rigidbody>();
    armBody->SetIsKinematic(true);
    auto& prop = Node("prop", place.position(), &dead);
    auto* propBody = prop.gameObject().AddComponent<platform::Rigidbody>();
    propBody->SetIsKinematic(true);
    dead.gameObject().SetActive(false);
    auto& leg = Node("leg", place.position(), &place);
    auto& waist = Node("waist", place.position(), &place);
    archer.dead_Body.Set(&dead);
    archer.hero_DeadBody.Set(ragdoll);
    archer.dead_Body__Mesh.Set(&dead);
    archer.Leg.Set(&leg);
    archer.Waist.Set(&waist);
    const auto selfDead = Counter(game::GameEvent::SELF_DEAD);
    // Two hits of 60 are needed: the first leaves 40 and the second -20. The death therefore comes
    // with the second contact.
    Control().enemy_Attack = 60;
    game::Bird& hit = Arrow("hit", game::GameTags::enemyarrow);
    archer.OnCollisionEnter(ContactWith(hit.gameObject()));
    archer.OnCollisionEnter(ContactWith(hit.gameObject()));

    EXPECT_TRUE(archer.isDead);
    EXPECT_TRUE(dead.gameObject().activeSelf());
    EXPECT_FALSE(leg.gameObject().activeSelf());
    EXPECT_FALSE(waist.gameObject().activeSelf());
    EXPECT_FALSE(armBody->isKinematic()) << "the parts tagged self fall";
    EXPECT_TRUE(propBody->isKinematic());
    EXPECT_TRUE(deadCollider->isTrigger());
    EXPECT_EQ(hit.transform().parent(), &dead) << "the arrows stuck in the archer stay with the dead body";
    EXPECT_FALSE(archer.Attack_Trans->gameObject().activeSelf());
    // The archer has to leave both unit lists and the list of birds, or later turns would still
    // count it and wait for its arrow.
    EXPECT_EQ(Control().Cur_Self_heros_List, game::GameControl::TransformList{&other.transform()});
    EXPECT_EQ(Control().ALL_Self_heros_List, game::GameControl::TransformList{&other.transform()});
    ASSERT_EQ(Control().Cur_self_Bird.size(), 1u);
    EXPECT_EQ(Control().Cur_self_Bird.front().get(), other.bird.get());
    EXPECT_EQ(*selfDead, 1);
    EXPECT_EQ(Control().GameState, game::GameState::Gaming) << "another defender lives";

    // Further blows still lower the points of a dead archer, but must not announce the death
    // again.
    archer.SecKill();
    archer.OnCollisionEnter(ContactWith(hit.gameObject()));
    EXPECT_EQ(*selfDead, 1) << "the death runs once";
    EXPECT_LT(archer.HP(), -99999);
    RunSeconds(0.6);
    // Adding 360 before taking the remainder makes a tilt of -45 and one of 315 degrees the same
    // number.
    EXPECT_NEAR(std::fmod(archer.transform().eulerAngles().z + 360.0f, 360.0f), 315.0f, 0.5f);

    // The message removes the dead archer's object only; the living one has to survive it.
    framework::MsgDispatcher::SendMessage(game::GameEvent::CLEAR_SELF_DEADBODY);
    RunFrames(1);
    EXPECT_NE(platform::SceneObject::Find("hero_1"), nullptr);
    EXPECT_EQ(platform::SceneObject::Find("hero_0"), nullptr) << "the dead body is cleared";
}

TEST_F(SimulateArrowTest, ABombArrowTakesTheBombMeshAndLosesItWhenTheEnemyShoots) {
    SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    // Wraps a mesh in a filter of its own. The checks compare the shared mesh pointers, so the
    // archer has to take over this very mesh; one that merely looks the same would fail.
    const auto meshHolder = [](const std::string& name, platform::Mesh mesh) {
        auto* filter = platform::SceneObject::Create(name)->AddComponent<platform::MeshFilter>();
        filter->SetSharedMesh(std::make_shared<platform::Mesh>(std::move(mesh)));
        return filter;
    };
    Control().boom_bird = meshHolder("boom_bird", platform::BuildSphere());
    Control().normal_arrow = meshHolder("normal_arrow", platform::BuildCube());
    // The arrow is shown in two places, nocked at the archer and in flight, and each has its own
    // mesh. Both have to change, or the arrow would change its look when it is shot.
    auto& nocked = Node("Show_Attack", {}, &archer.transform());
    archer.Show_Attack.Set(&nocked);
    auto* nockedMesh = Node("mesh", {}, &nocked).gameObject().AddComponent<platform::MeshFilter>();
    auto* flyingMesh =
        Node("mesh", {}, archer.Attack_Trans.get()).gameObject().AddComponent<platform::MeshFilter>();
    archer.SetIs_Use_BoomProp(true);
    EXPECT_TRUE(archer.bird->IsBoom_Prop);
    EXPECT_EQ(nockedMesh->sharedMesh(), Control().boom_bird->sharedMesh());
    EXPECT_EQ(flyingMesh->sharedMesh(), Control().boom_bird->sharedMesh());
    // Takes back the prop on the archer, the flag on its bird and both meshes together.
    framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ARROWTYPE);
    EXPECT_FALSE(archer.Is_Use_BoomProp());
    EXPECT_FALSE(archer.bird->IsBoom_Prop);
    EXPECT_EQ(nockedMesh->sharedMesh(), Control().normal_arrow->sharedMesh());
    EXPECT_EQ(flyingMesh->sharedMesh(), Control().normal_arrow->sharedMesh());
}

}  // namespace
