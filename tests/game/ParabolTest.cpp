/*
 * Plays enemy archers' turns in a simulated battle and checks where the arrow ends, who holds the
 * turn, and what hits and deaths do. A shot starts with broadcast messages or with the camera's
 * change to the enemy fortress; steps or seconds are then run, and the results are read from the
 * archer, the camera and the battle state behind Control(). That state is shared by everything in
 * a test, so the lists a shot reads are put into a known form before it starts. Contacts are
 * handed straight to OnCollisionEnter, so hits do not wait for physics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/Parabol.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Move_Target;
using game::Parabol;

class ParabolTest : public game_tests::BattleTest {
protected:
    // The refresh goes out before the launch, so a repeated shot starts from a reset archer. The
    // message argument is the reverse of the parameter: a planned miss carries false, and an aimed
    // shot carries no argument at all.
    static void EnemyLaunch(bool miss) {
        framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONENEMY);
        if (miss)
            framework::MsgDispatcher::SendMessage(game::GameEvent::_Enemy_LAUNCH,
                                                  framework::MsgDispatcher::Args(false));
        else
            framework::MsgDispatcher::SendMessage(game::GameEvent::_Enemy_LAUNCH);
    }
    static glm::vec3 ArrowAt(const Parabol& archer) { return archer.Attack_Trans->position(); }
};

TEST_F(ParabolTest, AnAimedShotFollowsItsTargetAndHandsTheTurnBackAsItFalls) {
    Parabol& enemy = EnemyArcher("hero_enemy", {-100.0f, 0.0f, 0.0f});
    auto& defender = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    // The aimed shot takes its target from this list, so the defender is its one entry.
    Control().Temp_Self_List = {&defender.transform()};
    camera->move_Target = Move_Target::Is_Follow_enemy_arrow;
    EnemyLaunch(false);
    EXPECT_FALSE(enemy.sw) << "the archer draws first";
    // The launch only begins the draw: sw is still false right after the message and has to be
    // true once 0.95 s have run.
    RunSeconds(0.95);
    ASSERT_TRUE(enemy.sw);
    EXPECT_TRUE(enemy._isRight);
    EXPECT_EQ(enemy.Cur_Target.get(), &defender.gameObject());
    float highest = 0.0f;
    // One step at a time, so that the peak is sampled along the whole climb. The limit of 500
    // steps ends the loop if the turn stays put, and the assertion after it then reports that.
    for (int step = 0; step < 500 && Control()._Bout != game::Bout::self; ++step) {
        RunSteps(1);
        highest = std::max(highest, ArrowAt(enemy).y);
    }
    ASSERT_EQ(Control()._Bout, game::Bout::self) << "falling, the aimed arrow gives the player the turn";
    // Both archers stand at height 0, so a peak above 30 shows an arc and not a straight flight.
    EXPECT_GT(highest, 30.0f);
    RunSeconds(0.6);
    EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_self_Fortress)
        << "the camera went home and follows it";
    // The target moves after the launch. The arrow has to end at the new place plus its excursion,
    // which fails if the aim is fixed when the shot starts.
    defender.transform().SetPosition({105.0f, 4.0f, 0.0f});
    RunSeconds(3.0);
    EXPECT_NEAR(glm::length(ArrowAt(enemy) - (defender.transform().position() + enemy.excursion)), 0.0f,
                1e-2f);
}

TEST_F(ParabolTest, APlannedMissAimsLowBesideThePlayersFortressAndNeverHandsBack) {
    Parabol& enemy = EnemyArcher("hero_enemy", {-100.0f, 0.0f, 0.0f});
    Control()._error_Pos = Control().pos2;
    // Starting from none makes a handover visible: if the miss gave the turn to either side, the
    // last check would fail.
    Control()._Bout = game::Bout::none;
    EnemyLaunch(true);
    RunSeconds(0.95);
    ASSERT_TRUE(enemy.sw);
    EXPECT_FALSE(enemy._isRight);
    EXPECT_EQ(Control().Enemy_Target->position(), glm::vec3(255.0f, -60.0f, 0.0f));
    // The miss point, shifted by the arrow's own place on its fortress, at height -30.
    EXPECT_EQ(enemy.aimPoint, glm::vec3(255.0f, -30.0f, 0.0f));
    RunSeconds(3.0);
    EXPECT_NEAR(glm::length(ArrowAt(enemy) - enemy.aimPoint), 0.0f, 1e-2f);
    EXPECT_EQ(Control()._Bout, game::Bout::none);
}

TEST_F(ParabolTest, OnlyTheFirstEnemyOfTheListPlaysTheShot) {
    Parabol& first = EnemyArcher("hero_a", {-100.0f, 0.0f, 0.0f});
    Parabol& second = EnemyArcher("hero_b", {-105.0f, 0.0f, 0.0f});
    Control().Temp_Self_List = {&SelfArcher("hero_0", {100.0f, 0.0f, 0.0f}).transform()};
    EnemyLaunch(false);
    EXPECT_TRUE(first.show_audio);
    EXPECT_FALSE(second.show_audio);
    RunSeconds(0.95);
    // The flag is down again before the second launch, so the check after the balloon cannot be
    // answered by a value left from the first shot.
    EXPECT_FALSE(first.show_audio);
    auto& balloon = Tagged("balloon", game::GameTags::hotairQ);
    // Inserting at the front moves both archers back by one place, and neither is at the head any
    // more.
    Control().Cur_Enemy_heros_List.insert(Control().Cur_Enemy_heros_List.begin(), &balloon.transform());
    EnemyLaunch(false);
    EXPECT_FALSE(first.show_audio) << "a balloon heads the list: nobody plays";
}

TEST_F(ParabolTest, AnAimedShotWithoutTargetsOrDistanceIsNotShotAndTheTurnComesBack) {
    struct Case {
        const char* name;
        bool withTarget;
        const char* logged;
    };
    for (const Case& c : {Case{"no living target", false, "没有可以瞄准的目标"},
                          Case{"target on the arrow", true, "目标就在箭上"}}) {
        Parabol& enemy = EnemyArcher(std::string("hero_") + c.name, {-100.0f, 0.0f, 0.0f});
        // The lists are rebuilt for each case, so that they hold this case's archer alone and no
        // entry of the one destroyed before.
        Control().Cur_Enemy_heros_List = {&enemy.transform()};
        Control().Cur_enemy_Bird = {enemy.bird};
        // The enemy's turn takes its targets from the player's living units.
        Control().Cur_Self_heros_List.clear();
        if (c.withTarget) {
            // Where the arrow is drawn (its start point) as the aimed shot sees it.
            auto& target = Tagged(std::string("self_") + c.name, game::GameTags::self, {-100.0f, 2.0f, 0.0f});
            Control().Cur_Self_heros_List = {&target.transform()};
        }
        // The turn starts through the camera here, not with EnemyLaunch, so that the path which
        // has to end the turn runs as well.
        camera->ChangeTo_enemy_Fortress();
        Control()._temp_L = 0;
        Control()._temp_R = 1;
        RunSeconds(4.0);
        EXPECT_FALSE(enemy.sw) << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        // By now 4.0 + 3.5 = 7.5 s have passed. Without an arrow in flight the turn still has to
        // return, or the battle would stand still.
        RunSeconds(3.5);
        EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_self_Fortress) << c.name;
        EXPECT_EQ(Control()._Bout, game::Bout::self) << c.name;
        platform::DestroyImmediate(&enemy.gameObject());
    }
}

TEST_F(ParabolTest, HitsCountByTheTagOfWhatTouches) {
    struct Case {
        const char* tag;
        const char* name;
        bool body;
        int hp;
        bool stuck;
    };
    // The enemy starts with 60 points. The player's arrow takes self_Attack, 60 - 10 = 50; a
    // saviour's takes 100, giving -40, and sticks unless it is named Magic_Attack. A blast takes
    // 9999, but only from an enemy with a rigidbody; an enemy arrow takes nothing.
    for (const Case& c : {Case{game::GameTags::selfarrow, "arrow", true, 50, true},
                          Case{game::GameTags::saviourarrow, "spear", true, -40, true},
                          Case{game::GameTags::saviourarrow, "Magic_Attack", true, -40, false},
                          Case{game::GameTags::boomarrow, "blast", true, 60 - 9999, false},
                          Case{game::GameTags::boomarrow, "blast", false, 60, false},
                          Case{game::GameTags::enemyarrow, "arrow", true, 60, false}}) {
        Parabol& enemy = EnemyArcher(std::string("hero_") + c.name, {-100.0f, 0.0f, 0.0f});
        // A second living enemy keeps the battle from being won when a row kills the first.
        EnemyArcher("hero_other", {-110.0f, 0.0f, 0.0f});
        if (!c.body)
            enemy.rigidbody.Reset();
        else
            enemy.rigidbody = enemy.gameObject().AddComponent<platform::Rigidbody>();
        Control().self_Attack = 10;
        game::Bird& hit = Arrow(c.name, c.tag);
        hit.transform().SetPosition({-90.0f, 5.0f, 0.0f});
        enemy.OnCollisionEnter(ContactWith(hit.gameObject()));
        EXPECT_EQ(enemy.HP(), c.hp) << c.tag << " " << c.name;
        EXPECT_EQ(enemy.isDead, c.hp <= 0) << c.tag << " " << c.name;
        EXPECT_EQ(hit.transform().parent() == enemy._MeshBody.get(enemy), c.stuck) << c.tag << " " << c.name;
        if (std::string(c.tag) == game::GameTags::selfarrow) {
            EXPECT_TRUE(hit._landing && hit.rigidbody->isKinematic());
        }
    }
}

TEST_F(ParabolTest, TheLastEnemysDeathWinsOnceAndEveryDeathIsAnnounced) {
    Parabol& first = EnemyArcher("hero_a", {-100.0f, 0.0f, 0.0f});
    Parabol& second = EnemyArcher("hero_b", {-105.0f, 0.0f, 0.0f});
    // A body part is a child tagged enemy with a kinematic body. The death has to release it and
    // set its mass, so it starts out held.
    auto& part = Node("leg", first.transform().position(), &first.transform());
    part.gameObject().SetTag(game::GameTags::enemy);
    auto* partBody = part.gameObject().AddComponent<platform::Rigidbody>();
    partBody->SetIsKinematic(true);
    const auto killed = Counter(game::GameEvent::ENEMY_KILLDE);
    first.SecKill();
    EXPECT_TRUE(first.isDead);
    EXPECT_EQ(*killed, 1);
    EXPECT_FALSE(partBody->isKinematic());
    EXPECT_FLOAT_EQ(partBody->mass(), 150.0f);
    EXPECT_EQ(first.transform().localScale(), glm::vec3(-1.3f, 1.3f, 1.3f));
    EXPECT_FALSE(first.Attack_Trans->gameObject().activeSelf());
    EXPECT_EQ(Control().Cur_Enemy_heros_List, game::GameControl::TransformList{&second.transform()});
    EXPECT_EQ(Control().Enemy_residue, 1);
    EXPECT_EQ(Control().GameState, game::GameState::Gaming);
    // A second kill of a dead enemy must not announce the death again; the counter stays at 1.
    first.SecKill();
    EXPECT_EQ(*killed, 1);
    second.SecKill();
    EXPECT_EQ(Control().GameState, game::GameState::GameWin);
    EXPECT_TRUE(Logged("GameOverUI(V)"));
    // The dead body stays in the scene until this message. A frame is run before the lookup, so
    // that a removal put off to the end of the frame counts too.
    framework::MsgDispatcher::SendMessage(game::GameEvent::CLEAR_ENEMY_DEADBODY);
    RunFrames(1);
    EXPECT_EQ(platform::SceneObject::Find("hero_a"), nullptr);
}

}  // namespace
