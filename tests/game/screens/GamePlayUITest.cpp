// The battle screen over its packed layout: the drag's force and angle, cancel and launch, the previews, the
// skill buttons, the prop box, the counters, the kill notices and the wait for the battle field.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/GameEvent.h"
#include "game/screens/GameMainUI.h"
#include "game/screens/GamePlayUI.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/UIVideoBtn.h"
#include "tests/game/screens/ShopFixture.h"

namespace {

using game::Bout;
using game::GameEvent;
using Quellmoor::UI::MainMenu::GamePlayUI;

// The force is the drag length as a percentage of 300 pixels, capped at 100: 150 pixels give 50,
// and 450 give the same 100 as 300.
TEST(GamePlayDrag, ForceGrowsWithTheDragUpToAFullDragOf300Pixels) {
    struct Case {
        float length;
        float force;
    };
    for (const Case& c : {Case{0, 0}, Case{150, 50}, Case{300, 100}, Case{450, 100}})
        EXPECT_FLOAT_EQ(GamePlayUI::DragForce({400, 700}, {400 - c.length, 700}), c.force) << c.length;
}

// The angle ignores the horizontal direction, so drags to (300, 600) and (500, 600) both read 45
// degrees. A drag of no length must still give 0 rather than an undefined angle.
TEST(GamePlayDrag, TheAngleIsMeasuredFromTheScreensLeftWhateverSideTheFingerGoes) {
    struct Case {
        glm::vec2 end;
        float angle;
        float share;
    };
    for (const Case& c : {Case{{300, 700}, 0, 0}, Case{{400, 600}, 90, 0}, Case{{300, 600}, 45, 100},
                          Case{{500, 600}, 45, 100}, Case{{400, 700}, 0, 0}}) {
        EXPECT_NEAR(GamePlayUI::DragAngle({400, 700}, c.end), c.angle, 1e-3) << c.end.x << "," << c.end.y;
        EXPECT_NEAR(GamePlayUI::AngleShare(c.angle), c.share, 1e-3);
    }
    // The share rises evenly from 0 at 0 degrees to 100 at 45 and falls evenly back to 0 at 90.
    // Both 22.5 and 67.5 lie halfway along their slope and give 50.
    EXPECT_NEAR(GamePlayUI::AngleShare(22.5f), 50.0f, 1e-3);
    EXPECT_NEAR(GamePlayUI::AngleShare(67.5f), 50.0f, 1e-3);
}

TEST(GamePlayDrag, TheFortressDistanceIsFixedForTheFirstLevelsAndDrawnLater) {
    EXPECT_EQ(GamePlayUI::FortressDistance(0), -40);
    EXPECT_EQ(GamePlayUI::FortressDistance(2), -40);
    EXPECT_EQ(GamePlayUI::FortressDistance(3), -20);
    // The fixed seed makes the fifty draws the same on every run, so a failure can be repeated.
    platform::Random::InitState(3);
    for (int draw = 0; draw < 50; ++draw) {
        const int distance = GamePlayUI::FortressDistance(4);
        // The drawn range includes -150 but stops short of -40, the fixed distance of the first
        // levels.
        EXPECT_GE(distance, -150);
        EXPECT_LT(distance, -40);
    }
}

// The drags start at the top right, away from the buttons wherever this fixture's layout puts them.
class GamePlayTest : public game_tests::ShopTest {
protected:
    // The level and saviour tables are filled before the data managers and the control are
    // initialised, and the control is then given the same level row. Level 1 matters to the sweep
    // tests, because its fortress distance is fixed at -40 and not drawn.
    void SetUp() override {
        ShopTest::SetUp();
        row.id = 1;
        row.enemy_castle = "Enemy_Castle_1";
        Config().dicLevelCfg[1] = row;
        Config().dicSaviourCfg.clear();
        for (int id = 1; id <= 3; ++id) Config().dicSaviourCfg[id] = Saviour(id, id == 3 ? 0 : 1, 0);
        framework::DataManagerPool::Instance().OnInit();
        Control().OnInit();
        Control().LevelCfgConfig = row;
        framework::MsgDispatcher::AddEventListener(GameEvent::LAUNCH, &RecordLaunch);
        // The records are static and outlive a single test, so they are emptied here to keep one
        // test's launches and skills out of the next.
        launches.clear();
        used.clear();
    }

    // Stores whether the launch was homing. A message without arguments counts as false, the same
    // as an explicit plain launch.
    static void RecordLaunch(const framework::MsgArgs& args) {
        launches.push_back(args && !args->empty() && std::any_cast<bool>(args->front()));
    }
    // Unlike the launch recorder, this one requires the message to carry the saviour's id as an
    // int in first place.
    static void RecordSkill(const framework::MsgArgs& args) {
        used.push_back(std::any_cast<int>(args->front()));
    }

    static platform::Transform& Node(const std::string& name, const glm::vec3& position) {
        auto* object = platform::SceneObject::Create(name);
        object->transform().SetPosition(position);
        return object->transform();
    }
    // The player's fortress at x 0, the enemy's (not yet moved) at x -60, the camera over the player's.
    void BuildField() {
        // The enemy fortress starts at -60 so that its move to -40 can be told apart from never
        // having moved.
        Control()._Fortress = &Node("_Fortress", {0, -28, 0});
        Control()._Enemy_Fortress = &Node("_Enemy_Fortress", {-60, -28, 0});
        Control().Enemy_Fortress_Obj = &Node("Enemy_Castle_1", {-60, -28, 0});
        Control().Self_Target = &Node("Self_Target", {-20, -28, 0});
        Control()._MoveCamera =
            Node("_MoveCamera", {0, 10, 100}).gameObject().AddComponent<platform::Camera>();
    }

    // Returns null if the screen's object does not appear within 600 frames, so callers must
    // assert the result before using it. After the two extra frames the enemy fortress is already
    // at its distance, while the sweep is still under way and the turn is none.
    std::shared_ptr<GamePlayUI> OpenPlay() {
        auto play = UI().Show<GamePlayUI>();
        if (!RunUntil([&] { return static_cast<bool>(play->sceneObject); }, 600)) return nullptr;
        RunFrames(2);
        return play;
    }
    // Opens the screen over the field and lets the entrance sweep end in the player's turn.
    std::shared_ptr<GamePlayUI> OpenInTurn() {
        BuildField();
        auto play = OpenPlay();
        // Drags are ignored outside the player's turn, so tests that aim or fire have to wait for
        // the sweep to hand it over.
        if (!play || !RunUntil([] { return Control()._Bout == Bout::self; }, 1200)) return nullptr;
        return play;
    }
    // The marker text keeps a missing outlet distinct from one whose text is empty.
    static std::string TextOf(const GamePlayUI& play, const char* outlet) {
        auto* text = play.Get<platform::Text>(outlet);
        return text ? text->text() : "<none>";
    }
    // A missing outlet counts as inactive, and so does an object that is enabled itself but sits
    // under a hidden parent.
    static bool Active(const GamePlayUI& play, const char* outlet) {
        platform::SceneObject* object = play.Get(outlet);
        return object && object->activeInHierarchy();
    }
    // Calls the touch handlers directly in the order down, move, up. The release lands on the
    // point of the last move, so what fires is what was last aimed.
    static void Drag(GamePlayUI& play, glm::vec2 from, glm::vec2 to) {
        play.onDown(from.x, from.y);
        play.onMove(to.x, to.y);
        play.onUp(to.x, to.y);
    }

    game::LevelCfgConfig row;
    // These are static because the recorders are registered as plain functions and have no fixture
    // object to write to.
    static inline std::vector<bool> launches;
    static inline std::vector<int> used;
};

TEST_F(GamePlayTest, TheSweepMovesTheEnemyFortressToItsDistanceAndGivesThePlayerTheTurn) {
    BuildField();
    auto play = OpenPlay();
    ASSERT_TRUE(play);
    EXPECT_EQ(Control()._Bout, Bout::none);
    EXPECT_EQ(Control().Fortress_Distance, -40);
    // Both the fortress object and its separate root have to move; checking only one would miss
    // the two drifting apart.
    EXPECT_FLOAT_EQ(Control().Enemy_Fortress_Obj->position().x, -40.0f);
    EXPECT_FLOAT_EQ(Control()._Enemy_Fortress->position().x, -40.0f);
    RunFrames(60);
    // The camera starts at 0 and must pass the halfway mark towards -40 within 60 frames, which
    // proves it really travels before it returns.
    EXPECT_LT(Control()._MoveCamera->transform().position().x, -20.0f) << "on its way to the enemy";
    ASSERT_TRUE(RunUntil([] { return Control()._Bout == Bout::self; }, 1200));
    EXPECT_NEAR(Control()._MoveCamera->transform().position().x, 0.0f, 0.5f);
}

TEST_F(GamePlayTest, AStartBeforeTheEnemyFortressArrivesWaitsForIt) {
    BuildField();
    // The pointer is kept before the control's reference is cleared, so the same fortress can be
    // handed back later as if it had just arrived.
    platform::Transform* fortress = Control().Enemy_Fortress_Obj.get();
    Control().Enemy_Fortress_Obj = nullptr;
    auto play = OpenPlay();
    ASSERT_TRUE(play);
    // The turn must stay none however long the fortress is absent; only its arrival lets the sweep
    // run and end.
    RunFrames(400);
    EXPECT_EQ(Control()._Bout, Bout::none);
    Control().Enemy_Fortress_Obj = fortress;
    ASSERT_TRUE(RunUntil([] { return Control()._Bout == Bout::self; }, 1200));
    EXPECT_FLOAT_EQ(fortress->position().x, -40.0f);
}

TEST_F(GamePlayTest, ALevelWithoutItsRowGoesBackToTheMainScreen) {
    BuildField();
    Control().LevelCfgConfig.reset();
    auto play = UI().Show<GamePlayUI>();
    // The shared pointer keeps the screen object alive after it closes, so its dispose flag can
    // still be read.
    ASSERT_TRUE(RunUntil([&] { return play->m_isDispose; }, 600));
    EXPECT_TRUE(
        RunUntil([&] { return static_cast<bool>(UI().GetUI<Quellmoor::UI::MainMenu::GameMainUI>()); }, 600));
}

TEST_F(GamePlayTest, TheDragShowsItsForceAndAngleAndAWeakReleaseCancels) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    play->onDown(600, 1000);
    play->onMove(450, 1000);
    EXPECT_EQ(TextOf(*play, "FORCE"), "50%");
    EXPECT_EQ(TextOf(*play, "ANGLE"), "0°");
    // F runs on a different scale from the displayed percentage: a shown 50% is stored as 45.
    EXPECT_FLOAT_EQ(Control().F, 45.0f);
    play->onMove(600, 700);
    EXPECT_EQ(TextOf(*play, "FORCE"), "100%");
    EXPECT_EQ(TextOf(*play, "ANGLE"), "90°");
    // This drag goes 100 pixels sideways and 100 towards larger y, which would be 45 degrees the
    // other way, and is held at -20.
    play->onMove(500, 1100);
    EXPECT_EQ(TextOf(*play, "ANGLE"), "-20°") << "above the start, never below -20";
    const std::string lastShot = TextOf(*play, "Last_Data");
    // 48 of 300 pixels make a force of 16, which is weak enough to cancel. A cancel must leave the
    // last shot's text and the player's turn as they were.
    play->onMove(552, 1000);
    play->onUp(552, 1000);
    EXPECT_TRUE(launches.empty()) << "a displayed force of 16 launches nothing";
    EXPECT_EQ(TextOf(*play, "Last_Data"), lastShot);
    EXPECT_EQ(Control()._Bout, Bout::self);
    play->onDown(600, 1000);
    // The release follows the press with no move between them, so onUp has to cope without a drag
    // ever having been shown.
    play->onUp(600, 1000);
    EXPECT_TRUE(launches.empty()) << "a tap cancels like a weak drag";
}

TEST_F(GamePlayTest, AGoodAimLaunchesHomingAndAFlatOneLaunchesPlainly) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    // 22.5 degrees gives an aim share of 50, so 60 pixels of drag put the aim on the enemy fortress at -40.
    const glm::vec2 start(600, 1000);
    // Builds an end point at a given angle and length. The offset is subtracted because a pull to
    // the left and towards smaller y is what reads as a positive angle.
    const auto along = [&](float degrees, float length) {
        return start + glm::vec2(-std::cos(glm::radians(degrees)), -std::sin(glm::radians(degrees))) * length;
    };
    const glm::vec2 aimed = along(22.5f, 60.5f);
    play->onDown(start.x, start.y);
    // This first press is moved but never released, and the drag that follows presses again. Only
    // the one release may launch, hence a single entry.
    play->onMove(aimed.x, aimed.y);
    Drag(*play, start, aimed);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(launches[0]) << "homing";
    // 60.5 pixels give a force of about 20.2 and the angle is 22.5; the display shows whole
    // numbers, 20 and 22.
    EXPECT_EQ(TextOf(*play, "Last_Data"), "20% 22°");

    // Both aims end within 30 of the enemy fortress; only the angle decides.
    Control()._Bout = Bout::self;
    // Sixty pixels give both shots a force of 20, and 12.9 and 14 degrees give close shares of
    // about 29 and 31. The turn is put back to the player before each, since a drag counts only
    // then.
    Drag(*play, start, along(12.9f, 60.0f));
    Control()._Bout = Bout::self;
    Drag(*play, start, along(14.0f, 60.0f));
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_FALSE(launches[1]) << "13 degrees or less launches plainly";
    EXPECT_TRUE(launches[2]);
}

TEST_F(GamePlayTest, TouchesOutsideThePlayersTurnStartNothing) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    Control()._Bout = Bout::enemy;
    Drag(*play, {600, 1000}, {450, 900});
    EXPECT_TRUE(launches.empty());
    EXPECT_FALSE(play->_IsTouching);
    // The display must not react either, so the force stays at its initial 0%.
    EXPECT_EQ(TextOf(*play, "FORCE"), "0%");
}

TEST_F(GamePlayTest, ThePreviewPutsItsLargestDotOnTheOriginAndTheSmallestOnTheLastPoint) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    play->onDown(600, 1000);
    play->onMove(500, 900);
    // The dots run backwards along these points: with five dots, dots[4] has scale 0.5 on the
    // origin and dots[0] has scale 0.1 on point_List[4]. There must never be more dots than the 21
    // points.
    ASSERT_EQ(play->point_List.size(), 21u);
    const auto& dots = play->_iamges;
    ASSERT_FALSE(dots.empty());
    const std::size_t n = dots.size();
    EXPECT_FLOAT_EQ(dots[n - 1]->localScale().x, 0.1f * static_cast<float>(n));
    EXPECT_NEAR(dots[n - 1]->position().x, 0.0f, 1e-4);
    EXPECT_NEAR(dots[n - 1]->position().y, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(dots[0]->localScale().x, 0.1f);
    EXPECT_NEAR(dots[0]->position().x, play->point_List[n - 1].x, 1e-4);
    EXPECT_GT(play->point_List.back().x, 0.0f) << "a drag down and left aims up and to the right";
    EXPECT_GT(play->point_List.back().y, 0.0f);
}

TEST_F(GamePlayTest, ASkillActsOncePerTurnAndNeverAfterItsSaviourDied) {
    // Two uses are given so that the second call in the same turn is refused by the per-turn count
    // and not for want of uses.
    Control().Get_Saviour_for_ID(2)->skill_count = 2;
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    framework::MsgDispatcher::AddEventListener(GameEvent::USE_SACIOUR_SKILL, &RecordSkill);
    play->Use_2_Saviour_Skill();
    play->Use_2_Saviour_Skill();
    EXPECT_EQ(used, std::vector<int>{2});
    EXPECT_EQ(Control().Get_Saviour_for_ID(2)->skill_count, 1);
    EXPECT_EQ(TextOf(*play, "Skill_2_count"), "1");
    // Setting the count to 0 is what makes the skill usable again, as in a new turn.
    Control().saviour_2_Skill_UseCount = 0;
    play->Use_2_Saviour_Skill();
    EXPECT_EQ(used, (std::vector<int>{2, 2}));
    // A count of -1 marks the saviour as dead, and the skill then sends no message.
    Control().saviour_2_Skill_UseCount = -1;
    play->Use_2_Saviour_Skill();
    EXPECT_EQ(used.size(), 2u);
}

TEST_F(GamePlayTest, ASpentSkillCountsItsUseShowsItsVideoAndAWatchedVideoAddsOneUse) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    Control().Get_Saviour_for_ID(2)->skill_count = 0;
    play->Use_2_Saviour_Skill();
    // Pressing a skill with no uses left still raises the per-turn count, although nothing is
    // spent.
    EXPECT_EQ(Control().saviour_2_Skill_UseCount, 1);
    EXPECT_TRUE(Active(*play, "Saviour_Skill_2_ADS"));
    // The video's answer is passed in directly: false is an aborted video, true a completed one.
    // Only true may add a use and swap the video button back for the skill button.
    play->LookSkill_2_VideoCall(false);
    EXPECT_EQ(Control().Get_Saviour_for_ID(2)->skill_count, 0) << "an aborted video changes nothing";
    play->LookSkill_2_VideoCall(true);
    EXPECT_EQ(Control().Get_Saviour_for_ID(2)->skill_count, 1);
    EXPECT_EQ(TextOf(*play, "Skill_2_count"), "1");
    EXPECT_FALSE(Active(*play, "Saviour_Skill_2_ADS"));
    EXPECT_TRUE(Active(*play, "Saviour_Skill_2"));
}

TEST_F(GamePlayTest, ThePropBoxWithNoSaviourOwnedGivesTheUseToTheFirstAndPausesUntilClaimed) {
    for (int id = 1; id <= 3; ++id) Control().Get_Saviour_for_ID(id)->Is_Own = 0;
    // The count is read before the screen opens, so the check below measures only what the prop
    // box adds.
    const int uses = Control().Get_Saviour_for_ID(1)->skill_count;
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    framework::MsgDispatcher::SendMessage(GameEvent::ATKBOX_GETPROP);
    EXPECT_EQ(Control().Get_Saviour_for_ID(1)->skill_count, uses + 1);
    EXPECT_TRUE(Active(*play, "Get_Prop"));
    // Time is not stopped at once but some frames after the box appears, so the test waits for it.
    ASSERT_TRUE(RunUntil([] { return platform::Time::timeScale() == 0.0f; }, 120));
    play->onClickClaim_Btn();
    // Claiming restores the time scale immediately, while the box itself may take further frames
    // to disappear.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return !Active(*play, "Get_Prop"); }, 120));
}

TEST_F(GamePlayTest, CountersShowTheLivingShareAndASideWithoutArchersShowsAnEmptyBar) {
    Control().Enemy_Hero_Count = 4;
    Control().Enemy_residue = 4;
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_DEAD);
    // One death takes the living from 4 to 3, so the bar shows 3 of 4.
    EXPECT_FLOAT_EQ(play->Get<platform::Image>("E_Count_Bg")->fillAmount(), 0.75f);
    EXPECT_EQ(TextOf(*play, "E_Count_num"), "3");
    // With a total of 0 there is no share to compute; the bar must read empty instead of dividing
    // by zero, and the number goes from 1 to 0.
    Control().Self_Hero_Count = 0;
    Control().Self_residue = 1;
    framework::MsgDispatcher::SendMessage(GameEvent::SELF_DEAD);
    EXPECT_FLOAT_EQ(play->Get<platform::Image>("S_Count_Bg")->fillAmount(), 0.0f);
    EXPECT_EQ(TextOf(*play, "S_Count_num"), "0");
}

TEST_F(GamePlayTest, AKillDuringANoticeMakesASecondOneAndALaterKillReusesIt) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    platform::Transform* tips = &play->Get("kill_Tips")->transform();
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_KILLDE);
    // Notices are children of this node, so the child count tells how many were ever built,
    // whether showing or pooled.
    ASSERT_TRUE(RunUntil([&] { return tips->childCount() == 1; }, 120));
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_KILLDE);
    ASSERT_TRUE(RunUntil([&] { return tips->childCount() == 2; }, 120));
    // A notice enters the pool when it ends. Both are waited for, so the third kill finds two idle
    // ones, takes one and leaves one.
    ASSERT_TRUE(RunUntil([&] { return play->Killed_Pool.size() == 2; }, 300));
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_KILLDE);
    RunFrames(5);
    EXPECT_EQ(tips->childCount(), 2) << "the pooled notice is reused";
    EXPECT_EQ(play->Killed_Pool.size(), 1u);
}

// The window closes at once while its objects go at the end of the frame: a video answer in between finds a
// closed screen and grants nothing to the next battle.
TEST_F(GamePlayTest, AVideoAnswerAfterTheBattleEndedGrantsNothing) {
    auto play = OpenInTurn();
    ASSERT_TRUE(play);
    const int uses = Control().Get_Saviour_for_ID(1)->skill_count;
    const int bombs = Control().Get_BoomProp_Count();
    // References are held from before the close, and testing them afterwards shows whether the
    // buttons still exist. No frame may run between closing and invoking the callbacks, or the
    // buttons would be gone.
    platform::Ref<sdk::UIVideoBtn> skillVideo(play->Get<sdk::UIVideoBtn>("Saviour_Skill_1_ADS"));
    platform::Ref<sdk::UIVideoBtn> bombVideo(play->Get<sdk::UIVideoBtn>("boom_Prop_ADS"));
    ASSERT_TRUE(skillVideo && bombVideo && skillVideo->VideoPlayCallBack && bombVideo->VideoPlayCallBack);
    UI().CloseForName("GamePlayUI");
    ASSERT_TRUE(play->m_isDispose);
    ASSERT_TRUE(skillVideo && bombVideo) << "the buttons are still there until the frame ends";
    skillVideo->VideoPlayCallBack->Invoke(true);
    bombVideo->VideoPlayCallBack->Invoke(true);
    EXPECT_EQ(Control().Get_Saviour_for_ID(1)->skill_count, uses);
    EXPECT_EQ(Control().Get_BoomProp_Count(), bombs);
}

TEST_F(GamePlayTest, ASweepOrANoticeThatEndsAfterTheScreenClosedDoesNothing) {
    BuildField();
    // The screen is opened without waiting for the turn, so the sweep is still running when it
    // closes.
    auto play = OpenPlay();
    ASSERT_TRUE(play);
    framework::MsgDispatcher::SendMessage(GameEvent::ENEMY_KILLDE);
    UI().CloseForName("GamePlayUI");
    // These frames give the leftover sweep and notice time to run on; neither may hand over the
    // turn or return a notice to the closed screen's pool.
    RunFrames(400);
    EXPECT_TRUE(play->m_isDispose);
    EXPECT_EQ(Control()._Bout, Bout::none) << "the turn is not handed to a closed screen";
    EXPECT_TRUE(play->Killed_Pool.empty());
}

}  // namespace
