/*
 * Fires a cannon's single ball in the battle scene and checks its flight, homing and explosion.
 * MakeCannon wires up the cannon and ball, which refer to each other; Launch then sends the ready
 * event followed by the launch event, as both objects keep their state between shots. The ready
 * state hides the ball and clears the last shot, and a contact of the ball also ends the flight on
 * the cannon's side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "framework/MsgDispatcher.h"
#include "game/Camera_Move.h"
#include "game/Cannon_LAUNCH.h"
#include "game/Cannonball.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Cannon_LAUNCH;
using game::Cannonball;

class CannonTest : public game_tests::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        camera->move_Target = game::Move_Target::none;
    }

    // The cannon beside saviour 1 with its ball waiting under its own holder; withEffect gives the ball its
    // explosion. The cannon wakes when the skill first shows it.
    Cannon_LAUNCH& MakeCannon(bool withEffect) {
        const glm::vec3 at(110.0f, 0.0f, 0.0f);
        auto& node = Node("Cannon", at);
        // The cannon is built inactive so that it wakes at the SetActive(true) below, with its
        // references already set.
        node.gameObject().SetActive(false);
        auto* cannon = node.gameObject().AddComponent<Cannon_LAUNCH>();
        auto& barrel = Node("Cannon_Waist", at + glm::vec3(0.0f, 1.0f, 0.0f), &node);
        cannon->Cannon_Waist.Set(&barrel);
        cannon->start_Point.Set(&Node("start_Point", at + glm::vec3(0.0f, 2.0f, 0.0f), &barrel));
        // The holder is separate from the cannon node, so hiding the cannon leaves the ball active
        // in the scene.
        auto& holder = Node("Cannon_Balls", {});
        auto& ball = Node("Cannonball", at, &holder);
        ball.gameObject().SetTag(game::GameTags::saviourarrow);
        auto* body = ball.gameObject().AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        auto* shape = ball.gameObject().AddComponent<platform::BoxCollider>();
        shape->SetSize(glm::vec3(0.4f));
        auto* own = ball.gameObject().AddComponent<Cannonball>();
        own->collider.Set(shape);
        own->ori_Parent.Set(&holder);
        own->cannon_LAUNCH.Set(cannon);
        if (withEffect) {
            auto& effect = Node("Effect_Boom", at, &ball);
            effect.gameObject().SetActive(false);
            own->Effect_Boom.Set(&effect);
        }
        cannon->cannonball.Set(own);
        cannon->Attack_Trans.Set(&ball);
        node.gameObject().SetActive(true);
        return *cannon;
    }
    static Cannonball& Ball(Cannon_LAUNCH& cannon) { return *cannon.cannonball.get(cannon); }

    // The ready event must come first: it resets ball and cannon, and a launch alone would start
    // from the last shot's state. An argument of true asks for a homing shot, no argument for a
    // normal one.
    static void Launch(bool homing) {
        framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONSELF);
        if (homing)
            framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH,
                                                  framework::MsgDispatcher::Args(true));
        else
            framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH);
    }
};

TEST_F(CannonTest, TheShownCannonFiresOneBallWithEveryShotAndAHiddenOneNone) {
    Cannon_LAUNCH& cannon = MakeCannon(true);
    platform::Transform& ball = Ball(cannon).transform();
    Control().F = 60.0f;
    Control().angle = 30.0f;
    Launch(false);
    EXPECT_TRUE(cannon._IsNormal);
    // Read before a physics step has run, so the ball is still exactly at start_Point, two above
    // the cannon.
    EXPECT_EQ(ball.position(), glm::vec3(110.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(ball.localScale().x, Cannon_LAUNCH::kBallScale);
    RunSteps(20);
    EXPECT_LT(ball.position().x, 100.0f);

    Control().Waist_Rotate.y = -30.0f;
    framework::MsgDispatcher::SendMessage(game::GameEvent::CHANGEWAIST_ROTATE);
    const glm::quat tilted = platform::Transform::FromEuler({-30.0f, -90.0f, 0.0f});
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(cannon.Cannon_Waist.get(cannon)->localRotation(), tilted)), 1.0f, 1e-5f)
        << "the barrel tilts by the aim's angle";

    cannon.gameObject().SetActive(false);
    // A hidden cannon still hears the ready event, which shrinks the ball to zero and clears
    // _IsNormal, but it ignores the launch.
    Launch(false);
    EXPECT_FALSE(cannon._IsNormal) << "the ready state cleared it and the hidden cannon did not fire";
    EXPECT_EQ(ball.localScale(), glm::vec3(0.0f));
}

TEST_F(CannonTest, AHomingBallTakesTheFirstOfTheRotatedListAndWithoutOneDoesNotFly) {
    Cannon_LAUNCH& cannon = MakeCannon(true);
    auto& enemy = Tagged("enemy", game::GameTags::enemy, {-100.0f, 5.0f, 0.0f});
    // Only the current list is filled; the shot picks from Temp_Enemy_List, which is still empty,
    // so no target is found although an enemy exists.
    Control().Cur_Enemy_heros_List = {&enemy.transform()};
    Launch(true);
    EXPECT_EQ(cannon.index, 0) << "an empty rotated list draws index 0";
    EXPECT_FALSE(cannon.sw);
    EXPECT_TRUE(Logged("没有可以追踪的敌人，大炮不射"));

    Control().Temp_Enemy_List = {&enemy.transform()};
    Launch(true);
    EXPECT_EQ(cannon.Cur_Target.get(), &enemy);
    ASSERT_TRUE(cannon.sw);
    RunSeconds(3.0);
    EXPECT_NEAR(
        glm::length(Ball(cannon).transform().position() - (enemy.transform().position() + cannon.excursion)),
        0.0f, 1e-2f);
}

TEST_F(CannonTest, TheBallExplodesOnItsFirstContactThroughThePhysics) {
    Cannon_LAUNCH& cannon = MakeCannon(true);
    game::Parabol& enemy = EnemyArcher("hero_enemy", {-100.0f, 0.0f, 0.0f});
    enemy.gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
    enemy.gameObject().AddComponent<platform::BoxCollider>()->SetSize({2.0f, 8.0f, 2.0f});
    Control().Temp_Enemy_List = {&enemy.transform()};
    RunSteps(1);
    Launch(true);
    ASSERT_TRUE(cannon.sw);
    Cannonball& ball = Ball(cannon);
    platform::Transform* effect = ball.Effect_Boom.get(ball);
    RunSeconds(4.0, kStep);
    EXPECT_TRUE(ball._landing);
    EXPECT_FALSE(cannon.sw) << "the contact ends the flight";
    EXPECT_TRUE(ball.rigidbody->isKinematic());
    // The ball is scaled to zero on contact, which would also shrink a child to nothing; under sun
    // the explosion keeps its size. The next ready state makes it a child again.
    EXPECT_EQ(effect->parent(), Control().sun.get());
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_EQ(ball.transform().localScale(), glm::vec3(0.0f));

    Launch(false);
    EXPECT_EQ(effect->parent(), &ball.transform()) << "the ready state takes the explosion back";
    EXPECT_FALSE(effect->gameObject().activeSelf());
    EXPECT_FALSE(ball._landing);
}

TEST_F(CannonTest, ABallWithoutItsExplosionStopsSilently) {
    Cannon_LAUNCH& cannon = MakeCannon(false);
    Control().F = 60.0f;
    Launch(false);
    Cannonball& ball = Ball(cannon);
    // The contact is passed in directly, without physics. With no explosion to show, the ball
    // keeps its size instead of shrinking to zero, and nothing is moved under sun.
    ball.OnCollisionEnter(ContactWith(Tagged("wall", game::GameTags::selfFort)));
    EXPECT_TRUE(ball._landing);
    EXPECT_FALSE(cannon.IsOne);
    EXPECT_FLOAT_EQ(ball.transform().localScale().x, Cannon_LAUNCH::kBallScale);
    EXPECT_EQ(Control().sun->childCount(), 0);
}

}  // namespace
