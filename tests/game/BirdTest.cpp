/*
 * Checks what arrows and blasts do to themselves and to the things they touch. Most tests build a
 * contact from a tagged object and hand it straight to OnCollisionEnter, so the tag of the struck
 * object selects the reaction. The blast tests also give the archers bodies and colliders and run
 * a physics step first, because the victims are not part of the contact. The last test hands over
 * nothing: it launches a shot and leaves it to the physics to report the hit.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Bird.h"
#include "game/Boom.h"
#include "game/GameControl.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Bird;

class BirdTest : public game_tests::BattleTest {
protected:
    // A struck object with a kinematic body, as fortress blocks and bricks are.
    static platform::SceneObject& Block(const std::string& name, const char* tag, const glm::vec3& position) {
        // The body and the collider are added before any contact is built: ContactWith copies the
        // rigidbody pointer as it finds it, and adds a collider but never a body.
        auto& block = Tagged(name, tag, position);
        block.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        block.AddComponent<platform::BoxCollider>();
        return block;
    }
    // Whether a shake runs on the arrow (killing it to find out).
    static bool Shaking(Bird& arrow) { return platform::DOKill(arrow.transform()) > 0; }
};

TEST_F(BirdTest, APlayersArrowStopsOnAnythingButAnEnemyArrowAndSticksByTag) {
    struct Case {
        const char* tag;
        bool stops;
        bool vanishes;
        bool sticks;  // becomes the struck object's child
        bool shakes;
    };
    // The enemy row strikes a bare block with no Parabol on it or above it, and there the arrow
    // vanishes. When an archer is found, as in the next test, the arrow hangs on its body mesh
    // instead.
    for (const Case& c : {Case{game::GameTags::enemyarrow, false, false, false, false},
                          Case{game::GameTags::selfarrow, true, false, false, true},
                          Case{game::GameTags::hotairQ, true, true, false, true},
                          Case{game::GameTags::hotairB, true, true, false, true},
                          Case{game::GameTags::enemyFort, true, false, true, true},
                          Case{game::GameTags::brick, true, false, true, true},
                          Case{game::GameTags::enemy, true, true, false, false},
                          Case{game::GameTags::floor, true, false, false, true}}) {
        auto& archer = SelfArcher(std::string("hero_") + c.tag, {100.0f, 0.0f, 0.0f});
        Bird& arrow = *archer.bird;
        // Vanishing is read from a scale of exactly 0, so the arrow starts from a scale that is
        // clearly something else.
        arrow.transform().SetLocalScale(glm::vec3(1.4f));
        archer.sw = archer.IsOne = true;
        auto& struck = Block(std::string("struck_") + c.tag, c.tag, {-100.0f, 0.0f, 0.0f});
        arrow.OnCollisionEnter(ContactWith(struck));
        EXPECT_EQ(arrow._landing, c.stops) << c.tag;
        EXPECT_EQ(archer.sw, !c.stops) << c.tag;
        EXPECT_EQ(arrow.transform().localScale().x == 0.0f, c.vanishes) << c.tag;
        EXPECT_EQ(arrow.transform().parent() == &struck.transform(), c.sticks) << c.tag;
        // Shaking kills the tweens it finds, so it can be asked only once for each arrow; a second
        // call would return false.
        EXPECT_EQ(Shaking(arrow), c.shakes) << c.tag;
        // A stopped arrow has to be a kinematic trigger, so that the physics neither moves it on
        // nor lets it block other bodies.
        if (c.stops) {
            EXPECT_TRUE(arrow.collider.get(arrow)->isTrigger() && arrow.rigidbody->isKinematic());
        }
        // Block made the struck object kinematic, so a body that is free here was let go by the
        // hit itself.
        if (std::string(c.tag) == game::GameTags::enemyFort) {
            EXPECT_FALSE(struck.GetComponent<platform::Rigidbody>()->isKinematic());
        }
        // A brick is checked on both sides of the wait: one released at the contact fails the
        // first check, and one never released fails the second.
        if (std::string(c.tag) == game::GameTags::brick) {
            EXPECT_TRUE(struck.GetComponent<platform::Rigidbody>()->isKinematic()) << "a brick slides first";
            RunSeconds(0.35);
            EXPECT_FALSE(struck.GetComponent<platform::Rigidbody>()->isKinematic());
        }
    }
}

TEST_F(BirdTest, APlayersArrowInAnEnemyArcherSticksIntoItsBody) {
    game::Parabol& enemy = EnemyArcher("hero_enemy", {-100.0f, 0.0f, 0.0f});
    // The contact is with a child that has the enemy tag but no Parabol of its own, so the arrow
    // must find the archer further up the hierarchy.
    auto& limb = Node("arm", {-99.0f, 3.0f, 0.0f}, &enemy.transform());
    limb.gameObject().SetTag(game::GameTags::enemy);
    Bird& arrow = *SelfArcher("hero_0", {100.0f, 0.0f, 0.0f}).bird;
    arrow.OnCollisionEnter(ContactWith(limb.gameObject()));
    EXPECT_EQ(arrow.transform().parent(), enemy._MeshBody.get(enemy));
    // The arrow moves to the mesh at (-100, 0, 0) and does not stay at the arm it touched, which
    // is at (-99, 3, 0).
    EXPECT_EQ(arrow.transform().position(), enemy._MeshBody.get(enemy)->position());
    EXPECT_TRUE(Shaking(arrow));
}

TEST_F(BirdTest, AnEnemyArrowStopsOnTheFloorWhereItIsAndJumpsToWhatElseItHits) {
    struct Case {
        const char* tag;
        bool moves;
        bool sticks;
    };
    // Moving means ending exactly at the struck object's position. Of these rows only self expects
    // it; selfFort takes the arrow as its child at some other position.
    for (const Case& c :
         {Case{game::GameTags::floor, false, false}, Case{game::GameTags::self, true, false},
          Case{game::GameTags::selfFort, false, true}, Case{game::GameTags::selfarrow, false, false}}) {
        Bird& arrow = *EnemyArcher(std::string("hero_") + c.tag, {-100.0f, 0.0f, 0.0f}).bird;
        // The arrow starts 10 to the side of the struck object and 1 above it, so staying in place
        // cannot be mistaken for a jump.
        arrow.transform().SetPosition({90.0f, 1.0f, 0.0f});
        auto& struck = Block(std::string("struck_") + c.tag, c.tag, {100.0f, 0.0f, 0.0f});
        arrow.OnCollisionEnter(ContactWith(struck));
        const bool reacts = std::string(c.tag) != game::GameTags::selfarrow;
        EXPECT_EQ(arrow._landing, reacts) << c.tag;
        EXPECT_EQ(arrow.transform().position() == struck.transform().position(), c.moves) << c.tag;
        EXPECT_EQ(arrow.transform().parent() == &struck.transform(), c.sticks) << c.tag;
    }
}

TEST_F(BirdTest, ABombArrowReleasesItsEffectUnderTheSunOrStopsAsADud) {
    auto& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    Bird& arrow = *archer.bird;
    // Effect_Boom is not set yet, so this bomb has nothing to release. It lands, keeps its scale
    // of 1.4 and leaves the wall kinematic, whereas an ordinary arrow would have freed a block
    // with this tag.
    arrow.IsBoom_Prop = true;
    arrow.transform().SetLocalScale(glm::vec3(1.4f));
    auto& wall = Block("wall", game::GameTags::enemyFort, {-100.0f, 0.0f, 0.0f});
    arrow.OnCollisionEnter(ContactWith(wall));
    EXPECT_TRUE(arrow._landing);
    EXPECT_FLOAT_EQ(arrow.transform().localScale().x, 1.4f) << "a dud just stops";
    EXPECT_TRUE(wall.GetComponent<platform::Rigidbody>()->isKinematic());

    auto& effect = Node("Effect_Boom", {}, &arrow.transform());
    effect.gameObject().SetActive(false);
    arrow.Effect_Boom.Set(&effect);
    // The arrow has landed as a dud, and the refresh clears that state and puts the effect in its
    // place, ready for a second contact with the same wall.
    arrow.simulate_Refresh();
    EXPECT_FALSE(arrow._landing);
    EXPECT_EQ(effect.localPosition(), glm::vec3(0.0f, 0.0f, 0.8f));
    arrow.OnCollisionEnter(ContactWith(wall));
    // The effect has to leave the arrow before it can be seen: a child takes on its parent's
    // scale, and the arrow's has just gone to 0.
    EXPECT_EQ(effect.parent(), Control().sun.get());
    EXPECT_TRUE(effect.gameObject().activeSelf());
    EXPECT_EQ(arrow.transform().localScale(), glm::vec3(0.0f));
    EXPECT_TRUE(Control().localtime);
    arrow.simulate_Refresh();
    EXPECT_EQ(effect.parent(), &arrow.transform());
    EXPECT_FALSE(effect.gameObject().activeSelf());
}

TEST_F(BirdTest, ThePlayersBlastKillsEnemyArchersInReachAndFadesTheBlocks) {
    // Measured from the blast at x -100, this archer is 3 away and the next one 20, so the reach
    // must lie between the two. The block is 3 away on the other side.
    game::Parabol& near = EnemyArcher("hero_near", {-97.0f, 0.0f, 0.0f});
    game::Parabol& far = EnemyArcher("hero_far", {-80.0f, 0.0f, 0.0f});
    for (game::Parabol* archer : {&near, &far}) {
        // The fixture's archers come without a body and a collider, so both are added here, and
        // the step below runs before the blast goes off.
        archer->gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        archer->gameObject().AddComponent<platform::BoxCollider>();
    }
    auto& block = Block("block", game::GameTags::enemyFort, {-103.0f, 0.0f, 0.0f});
    auto& stuck = Node("stuck_arrow", {-103.0f, 1.0f, 0.0f}, &block.transform());
    auto& blastNode = Node("Boom", {-100.0f, 0.0f, 0.0f});
    auto* blast = blastNode.gameObject().AddComponent<game::Boom>();
    blast->IsSelf = true;
    RunSteps(1);

    // The contact that must do nothing comes first; after the real blast, near would be dead and
    // this check would prove nothing.
    blast->OnCollisionEnter(ContactWith(Tagged("player", game::GameTags::self)));
    EXPECT_FALSE(near.isDead) << "the player's blast ignores the player's side";
    blast->OnCollisionEnter(ContactWith(block));
    EXPECT_TRUE(near.isDead);
    EXPECT_FALSE(far.isDead);
    EXPECT_FALSE(block.GetComponent<platform::Rigidbody>()->isKinematic());
    // The blocks fade over time, so the wait has to outlast the fade. The arrow stuck in the block
    // must have moved to the fortress by then, or it would disappear together with its inactive
    // parent.
    RunSeconds(5.1);
    EXPECT_FALSE(block.activeSelf());
    EXPECT_EQ(stuck.parent(), Control()._Enemy_Fortress.get());
}

TEST_F(BirdTest, TheEnemysBlastKillsThePlayersArchersInItsSmallerReach) {
    // The blast is at x 100, so near is 5 away and far 7. The player's blast reaches less than 20,
    // and this one less than 7.
    auto& near = SelfArcher("hero_near", {95.0f, 0.0f, 0.0f});
    auto& far = SelfArcher("hero_far", {107.0f, 0.0f, 0.0f});
    // With a third archer 200 away, the player still has a defender whatever the blast does to the
    // other two.
    SelfArcher("hero_spare", {300.0f, 0.0f, 0.0f});
    for (game::SimulateArrow* archer : {&near, &far}) {
        archer->gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        archer->gameObject().AddComponent<platform::BoxCollider>();
    }
    // IsSelf keeps its default here, which makes this the enemy's blast: it ignores the enemy tag
    // and goes off on the player's wall.
    auto* blast = Node("Boom", {100.0f, 0.0f, 0.0f}).gameObject().AddComponent<game::Boom>();
    RunSteps(1);
    blast->OnCollisionEnter(ContactWith(Tagged("enemy", game::GameTags::enemy)));
    EXPECT_FALSE(near.isDead);
    blast->OnCollisionEnter(ContactWith(Block("wall", game::GameTags::selfFort, {100.0f, 0.0f, 0.0f})));
    EXPECT_TRUE(near.isDead);
    EXPECT_FALSE(far.isDead);
}

TEST_F(BirdTest, AHomingArrowThatFliesIntoAnEnemyArcherHurtsItAndSticksThroughThePhysics) {
    game::Parabol& enemy = EnemyArcher("hero_enemy", {-100.0f, 0.0f, 0.0f});
    EnemyArcher("hero_keeper", {-140.0f, 0.0f, 0.0f});
    auto* body = enemy.gameObject().AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    enemy.gameObject().AddComponent<platform::BoxCollider>()->SetSize({2.0f, 8.0f, 2.0f});
    game::SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    Control().self_Attack = 10;
    Control().Temp_Enemy_List = {&enemy.transform()};
    camera->move_Target = game::Move_Target::none;
    RunSteps(1);
    // The argument true asks for an aimed shot, and Temp_Enemy_List holds the one archer it can be
    // aimed at.
    framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH, framework::MsgDispatcher::Args(true));
    ASSERT_TRUE(archer.sw);
    // With frames of kStep each frame is one physics step, so 4 seconds give the flight 200 steps.
    RunSeconds(4.0, kStep);
    // One hit takes self_Attack from the archer's 60 points, 60 - 10 = 50; a contact counted twice
    // would leave 40.
    EXPECT_EQ(enemy.HP(), 50);
    EXPECT_TRUE(archer.bird->_landing);
    EXPECT_FALSE(archer.sw) << "the arrow's contact ends the flight";
    EXPECT_EQ(archer.bird->transform().parent(), enemy._MeshBody.get(enemy));
}

}  // namespace
