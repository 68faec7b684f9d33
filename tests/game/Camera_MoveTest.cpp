/*
 * Drives the battle camera through its turn cycle in simulated game time and checks which target
 * it follows, who holds the turn and which events go out. A case enters a state with a ChangeTo
 * call or by writing move_Target, runs frames, then reads the outcome from the camera, Control()
 * and event counters. Those outlive a loop pass, so table-driven cases reset what they depend on,
 * and listeners are registered before the call whose events they record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "platform/Time.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Move_Target;

class Camera_MoveTest : public game_tests::BattleTest {
protected:
    // Runs frames until the camera follows that target; answers the game time it took, or -1.
    float SecondsUntil(Move_Target wanted, float limit) {
        // A frame runs before the target is first compared, so even a target already followed
        // yields the length of one frame, not zero. The -1 fails the callers' lower bound or
        // tolerance, so a timeout needs no check of its own.
        const float start = platform::Time::time();
        while (platform::Time::time() - start < limit) {
            RunFrames(1);
            if (camera->move_Target == wanted) return platform::Time::time() - start;
        }
        return -1.0f;
    }
};

TEST_F(Camera_MoveTest, EnemyTurnsMissFirstThenAimAndANewCycleOpensWithTheOldMissPoint) {
    struct Case {
        const char* errorRate;
        std::string shots;  // M a planned miss, A an aimed shot
    };
    // A rate of 2_3 gives two misses and three aimed shots, then starts over: MMAAA, MMAAA, M.
    // With 0_3 the first cycle has no miss, yet each later one opens with one: AAA, MAAA, M.
    for (const Case& c : {Case{"2_3", "MMAAAMMAAAM"}, Case{"0_3", "AAAMAAAM"}, Case{"1_1", "MAMAM"}}) {
        UseErrorRate(c.errorRate);
        Control().Start_Level_SetEnemy_Data();
        Control()._error_Pos = glm::vec3(0.0f);
        std::string shots;
        std::vector<glm::vec3> missPoints;
        // The lambda refers to this pass's shots and missPoints, so it has to be cleared before
        // they go out of scope. A launch with arguments is a planned miss, and _error_Pos is read
        // at that very moment, before a later turn can change it.
        framework::MsgDispatcher::AddEventListener(game::GameEvent::_Enemy_LAUNCH,
                                                   [&](const framework::MsgArgs& args) {
                                                       shots += args ? 'M' : 'A';
                                                       if (args) missPoints.push_back(Control()._error_Pos);
                                                   });
        for (std::size_t turn = 0; turn < c.shots.size(); ++turn) {
            camera->ChangeTo_enemy_Fortress();
            // No enemy arrow flies, so the turn comes straight back after the enemy's wait.
            ASSERT_GT(SecondsUntil(Move_Target::Is_Follow_self_Fortress, 3.5f), 2.9f) << c.errorRate << turn;
            EXPECT_EQ(Control()._Bout, game::Bout::self);
        }
        EXPECT_EQ(shots, c.shots) << c.errorRate;
        // Expected are 11, 8 and 5 turns, not a running total, so the count must begin at zero in
        // each pass.
        EXPECT_EQ(Control().bout_Count, static_cast<int>(c.shots.size())) << c.errorRate;
        framework::MsgDispatcher::ClearEvent();
        if (std::string(c.errorRate) == "0_3") {
            // The first miss of a cycle keeps the point of an earlier miss; here none was ever drawn.
            EXPECT_EQ(missPoints.front(), glm::vec3(0.0f));
            EXPECT_EQ(Control()._temp_L, -1);
        }
        if (std::string(c.errorRate) == "1_1") {
            // At 1_1 each cycle's only miss is its opening one, so the point drawn in the first
            // cycle is passed on unchanged.
            for (const auto& point : missPoints) EXPECT_EQ(point, missPoints.front());
            EXPECT_NE(missPoints.front(), glm::vec3(0.0f));
        }
    }
}

TEST_F(Camera_MoveTest, ThePlayersWatchHandsTheTurnOverByItsStepsOrOnceTheFirstArrowHasLanded) {
    struct Case {
        const char* name;
        bool arrows;
        float landsAt;  // game seconds; negative: never
        float handOver;
    };
    // The watch takes at most 15 steps, of 0.75 s with arrows (11.25 s) and 0.5 s without (7.5 s).
    // An arrow landing at 2.0 s is noticed at the third step, 2.25 s, and the turn passes 1 s
    // later, at 3.25 s.
    for (const Case& c :
         {Case{"never lands", true, -1.0f, 15 * 0.75f}, Case{"no arrows", false, -1.0f, 15 * 0.5f},
          Case{"lands", true, 2.0f, 3 * 0.75f + 1.0f}}) {
        Control().Cur_self_Bird.clear();
        game::Bird* first = nullptr;
        if (c.arrows) {
            first = &Arrow(std::string(c.name) + "_arrow", game::GameTags::selfarrow);
            first->transform().SetPosition({60.0f, 10.0f, 0.0f});
            Control().Cur_self_Bird.emplace_back(first);
        }
        const auto onEnemy = Counter(game::GameEvent::REFRESH_ONENEMY);
        camera->ChangeTo_self_arrow();
        EXPECT_EQ(Control()._Bout, game::Bout::none);
        if (c.landsAt >= 0.0f) {
            RunSeconds(c.landsAt);
            first->_landing = true;
        }
        const float elapsed =
            SecondsUntil(Move_Target::Is_Follow_enemy_Fortress, 20.0f) + std::max(c.landsAt, 0.0f);
        EXPECT_NEAR(elapsed, c.handOver, 0.05f) << c.name;
        // The watch's normal end switches twice: the enemy's wait restarts from the second switch.
        EXPECT_EQ(*onEnemy, 2) << c.name;
        camera->ChangeTo_self_Fortress();
    }
}

TEST_F(Camera_MoveTest, AHomingShotThatStartsToFallStartsTheEnemysWaitThroughTheWatch) {
    game::Bird& arrow = Arrow("arrow", game::GameTags::selfarrow);
    arrow.transform().SetPosition({60.0f, 10.0f, 0.0f});
    Control().Cur_self_Bird = {&arrow};
    const auto onEnemy = Counter(game::GameEvent::REFRESH_ONENEMY);
    const auto launches = Counter(game::GameEvent::_Enemy_LAUNCH);
    camera->ChangeTo_self_arrow();
    RunSeconds(0.3);
    // What a falling homing arrow writes.
    camera->move_Target = Move_Target::Is_Follow_enemy_Fortress;
    // The watch steps at 0.75 s, inside this stretch from 0.3 to 0.8 s. The enemy's 3 s wait then
    // ends at 3.75 s: 3.7 s is still too early for a launch, 3.9 s is past it.
    RunSeconds(0.5);
    EXPECT_EQ(*onEnemy, 1) << "the watch's next step hands over";
    RunSeconds(2.9);
    EXPECT_EQ(*launches, 0);
    RunSeconds(0.2);
    EXPECT_EQ(*launches, 1) << "the enemy shoots 3 s after the hand-over";
    EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_self_Fortress) << "no enemy arrow to watch";
}

TEST_F(Camera_MoveTest, TheCameraFollowsTheArrowAndTurnsToTheEnemyOncePastTheEnemyFortress) {
    game::Bird& arrow = Arrow("arrow", game::GameTags::selfarrow);
    arrow.transform().SetPosition({-160.0f, 30.0f, 0.0f});
    Control().Cur_self_Bird = {&arrow};
    const auto onEnemy = Counter(game::GameEvent::REFRESH_ONENEMY);
    const auto clearedEnemies = Counter(game::GameEvent::CLEAR_ENEMY_DEADBODY);
    RunSteps(1);  // the camera starts
    camera->ChangeTo_self_arrow();
    EXPECT_EQ(camera->Follow_Target_arrow.get(), &arrow.transform());
    EXPECT_EQ(*clearedEnemies, 1);
    RunSteps(1);
    // Half-way to the arrow in x, ten above it in y.
    EXPECT_NEAR(camera->transform().position().x, -30.0f, 1e-3f);
    EXPECT_NEAR(camera->transform().position().y, 60.0f, 1e-3f);
    RunSteps(3);
    EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_enemy_Fortress);
    EXPECT_EQ(*onEnemy, 1);
}

TEST_F(Camera_MoveTest, ReturningToThePlayerGivesTheTurnAndTheBeginnersHintOnTheFirstLevels) {
    struct Case {
        int level;
        int hints;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
        Control().SetLEVEL(c.level);
        const auto hints = Counter(game::GameEvent::SHOE_NEWHAND_SPINE);
        const auto icons = Counter(game::GameEvent::SHOW_BOOMPROP_ICON);
        const auto refreshes = Counter(game::GameEvent::REFRESH_ONSELF);
        // Following something else first makes the return a real change of target; the second call
        // below finds the fortress already followed and sends no further icon.
        camera->move_Target = Move_Target::Is_Follow_enemy_arrow;
        camera->transform().SetPosition({-100.0f, 80.0f, 150.0f});
        camera->ChangeTo_self_Fortress();
        EXPECT_EQ(*hints, c.hints) << c.level;
        EXPECT_EQ(*icons, 1);
        EXPECT_EQ(*refreshes, 1);
        EXPECT_EQ(Control()._Bout, game::Bout::self);
        camera->ChangeTo_self_Fortress();
        EXPECT_EQ(*icons, 1) << "no icon when the camera already follows the fortress";
        RunSeconds(0.4);
        EXPECT_NEAR(camera->transform().position().x, Control().Camera_Oir_Pos.x, 1.0f);
    }
}

}  // namespace
