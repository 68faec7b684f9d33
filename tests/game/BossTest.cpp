/*
 * Plays a boss level: the boss's hit points and life bar, its thrown spear, and its part in the
 * victory. MakeBoss assembles the boss and wakes it, Count or Start_Level_SetEnemy_Data enters it
 * into the battle, and EnemyLaunch sends the messages of an enemy turn. The boss reads its row as
 * it wakes, so the config must be ready before MakeBoss. It throws only after a wind-up, so the
 * tests let time run between a launch and their checks on the spear.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/Boss.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "game/bossarrow.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Boss;
using game::Move_Target;

// The fixture's level (row 1, enemy_Level 2) made a boss level with a boss row of 500 hit points.
class BossTest : public game_tests::BattleTest {
protected:
    static constexpr int kBossHP = 500;

    void SetUp() override {
        // The base set-up has to run first: it resets the control and creates level row 1 and the
        // camera, which are all used below.
        BattleTest::SetUp();
        // This is a reference, so the row in the config itself becomes a boss level, and Control
        // is then given the changed row.
        auto& level = Config().dicLevelCfg[1];
        level.enemy_Level2 = 1;
        Control().LevelCfgConfig = level;
        // The boss row is found by the level's enemy_Level, which is 2 in the fixture.
        AddBossRow(level.enemy_Level, kBossHP, 30);
        camera->move_Target = Move_Target::none;
    }

    static void AddBossRow(int id, int hp, int attack) {
        game::BossCfgConfig row;
        row.id = id;
        row.HP = hp;
        row.ATTACK = attack;
        Config().dicBossCfg[id] = row;
    }

    // The boss on the enemy fortress with its waist, arm and spear; it wakes as the fortress is placed.
    Boss& MakeBoss(const glm::vec3& position = {-100.0f, 0.0f, 0.0f}) {
        auto& node = Node("boss", position);
        // The object stays inactive until its parts are linked. AddComponent on an active object
        // could wake the boss before its arm, spear and mesh are set.
        node.gameObject().SetActive(false);
        node.gameObject().SetTag(game::GameTags::boss);
        node.gameObject().AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        node.gameObject().AddComponent<platform::BoxCollider>();
        auto& waist = Node("Waist", position + glm::vec3(0.0f, 4.0f, 0.0f), &node);
        auto& arm = Node("Lefttarm", position + glm::vec3(0.0f, 6.0f, 0.0f), &waist);
        auto& spear = Node("AttackThePike", position + glm::vec3(0.0f, 7.0f, 0.0f), &arm);
        spear.gameObject().SetTag(game::GameTags::bossarrow);
        auto* spearBody = spear.gameObject().AddComponent<platform::Rigidbody>();
        spearBody->SetUseGravity(false);
        // In the hand the spear is kinematic, so it goes with the arm and the physics leaves it
        // alone; the throw releases it.
        spearBody->SetIsKinematic(true);
        auto* spearBox = spear.gameObject().AddComponent<platform::BoxCollider>();
        auto* thrown = spear.gameObject().AddComponent<game::bossarrow>();
        thrown->collider.Set(spearBox);
        auto* boss = node.gameObject().AddComponent<Boss>();
        // Boss and spear refer to each other: the boss throws the spear, and the spear's contact
        // with the floor has to reach the boss.
        thrown->boss.Set(boss);
        boss->Waist.Set(&waist);
        boss->Lefttarm.Set(&arm);
        boss->AttackThePike.Set(&spear);
        boss->Attack_Trans.Set(&spear);
        boss->_MeshBody.Set(&Node("mesh", position, &node));
        boss->bossarow.Set(thrown);
        node.gameObject().SetActive(true);
        return *boss;
    }

    // The boss counted as the level set-up counts it.
    static void Count(Boss& boss) {
        // For tests that do not call Start_Level_SetEnemy_Data. With one archer made before,
        // Enemy_residue goes from 1 to 2, and the battle is won only when both are dead.
        Control().Enemy_BOSS = &boss.transform();
        Control().Cur_Enemy_heros_List.emplace_back(&boss.transform());
        ++Control().Enemy_residue;
    }

    static platform::Image& LifeBar() {
        // The fill is a child of the background, so hiding the background hides the whole bar.
        auto& bar = Node("Boss_HP_Bg", {});
        auto* fill = Node("Boss_HP", {}, &bar).gameObject().AddComponent<platform::Image>();
        Control().Boss_HP_Bg = &bar;
        Control().Boss_lifebar = fill;
        return *fill;
    }

    static void EnemyLaunch(bool miss) {
        // An enemy turn is two messages in this order: the refresh readies the enemies, then the
        // launch makes them attack. A launch without an argument is aimed, and one with false is a
        // miss.
        framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONENEMY);
        if (miss)
            framework::MsgDispatcher::SendMessage(game::GameEvent::_Enemy_LAUNCH,
                                                  framework::MsgDispatcher::Args(false));
        else
            framework::MsgDispatcher::SendMessage(game::GameEvent::_Enemy_LAUNCH);
    }
    static glm::vec3 SpearAt(Boss& boss) { return boss.Attack_Trans.get(boss)->position(); }
};

TEST_F(BossTest, TheBossTakesItsRowAndHoldsItsSpearReady) {
    Boss& boss = MakeBoss();
    EXPECT_FALSE(boss.isDead);
    EXPECT_EQ(boss.HP(), kBossHP);
    EXPECT_EQ(Control().boss_HP, kBossHP);
    EXPECT_EQ(Control().boss_Attack, 30);
    EXPECT_EQ(Control().EnemyBOSS_AttackTrans.get(), boss.AttackThePike.get(boss));
    // The boss remembers the arm as the spear's parent, because a thrown spear has to be put back
    // there for the next turn.
    EXPECT_EQ(boss.ThePike_Parent.get(), boss.Lefttarm.get(boss));
}

TEST_F(BossTest, TheLifeBarFallsWithEveryHitAndTheBossIsOneEnemyOfTheVictory) {
    platform::Image& bar = LifeBar();
    game::Parabol& archer = EnemyArcher("hero_enemy", {-110.0f, 0.0f, 0.0f});
    Boss& boss = MakeBoss();
    Count(boss);
    ASSERT_EQ(Control().Enemy_residue, 2);
    game::SaviourCfgConfig ranger;
    ranger.id = 2;
    ranger.Attack = 90;
    Control().SetALL_SaviourList({ranger});
    Control().self_Attack = 10;
    struct Hit {
        const char* tag;
        int hp;
    };
    // The hits add up on one boss: 500 - 10 from self_Attack is 490, 490 - 90 from the ranger's
    // Attack is 400, and an arrow of the enemy's own side takes nothing. The bar shows the share
    // that is left, 490 / 500 = 0.98 and then 400 / 500 = 0.8.
    for (const Hit& hit : {Hit{game::GameTags::selfarrow, 490}, Hit{game::GameTags::saviourarrow, 400},
                           Hit{game::GameTags::enemyarrow, 400}}) {
        game::Bird& arrow = Arrow(std::string("arrow_") + hit.tag, hit.tag);
        boss.OnCollisionEnter(ContactWith(arrow.gameObject()));
        EXPECT_EQ(boss.HP(), hit.hp) << hit.tag;
        EXPECT_FLOAT_EQ(bar.fillAmount(), hit.hp / 500.0f) << hit.tag;
        if (std::string(hit.tag) == game::GameTags::selfarrow) {
            EXPECT_EQ(arrow.transform().parent(), boss._MeshBody.get(boss)) << "the arrow sticks in the boss";
            EXPECT_TRUE(arrow._landing && arrow.rigidbody->isKinematic());
        }
    }
    // This takes the count of living enemies from 2 to 1, so the battle must go on until the boss
    // falls too.
    archer.SecKill();
    EXPECT_EQ(Control().GameState, game::GameState::Gaming) << "the boss still stands";
    // The counter starts after the archer's death, so it counts the boss's death alone.
    const auto killed = Counter(game::GameEvent::ENEMY_KILLDE);
    // The boss still has 400 points here, so a blast kills it whatever is left.
    boss.OnCollisionEnter(ContactWith(Tagged("blast", game::GameTags::boomarrow)));
    EXPECT_TRUE(boss.isDead);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f) << "the bar drops with the killing hit";
    EXPECT_FALSE(Control().Boss_HP_Bg->gameObject().activeSelf());
    EXPECT_FALSE(Control().EnemyBOSS_AttackTrans);
    EXPECT_FALSE(boss.AttackThePike.get(boss)->gameObject().activeSelf());
    EXPECT_EQ(boss.transform().localScale(), glm::vec3(Boss::kDeadScale));
    EXPECT_TRUE(Control().Cur_Enemy_heros_List.empty());
    EXPECT_EQ(*killed, 1);
    EXPECT_EQ(Control().GameState, game::GameState::GameWin);
    EXPECT_TRUE(Logged("GameOverUI(V)"));
    boss.SecKill();
    EXPECT_EQ(*killed, 1) << "the boss dies once";

    // The dead boss stays in the scene until the player's next shot, and the removal is complete
    // only after a frame has run. The reference boss must not be used from here on.
    framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH);
    RunFrames(1);
    EXPECT_EQ(platform::SceneObject::Find("boss"), nullptr) << "the player's next shot clears the dead boss";
}

TEST_F(BossTest, TheBossesDeathDoesNotOverturnALossAlreadyDecided) {
    Boss& boss = MakeBoss();
    Count(boss);
    // The boss is the only enemy counted, so its death would win a battle that is still in Gaming.
    // Setting the loss first makes the victory come too late.
    Control().GameState = game::GameState::Fail;
    boss.SecKill();
    EXPECT_TRUE(boss.isDead);
    EXPECT_EQ(Control().GameState, game::GameState::Fail);
    EXPECT_TRUE(Logged("忽略之后的胜利"));
    EXPECT_FALSE(Logged("GameOverUI(V)"));
}

TEST_F(BossTest, AnAimedSpearComesDownOnItsTargetWhereItStandsAndHandsTheTurnBack) {
    Boss& boss = MakeBoss();
    Count(boss);
    // The defender stands at y 6 and the fortress node at y 0, so a spear aimed at the fortress's
    // base would miss this target by 6.
    auto& defender = SelfArcher("hero_0", {100.0f, 6.0f, 0.0f});
    // With a single candidate in the list, the target the boss picks is certain.
    Control().Temp_Self_List = {&defender.transform()};
    camera->move_Target = Move_Target::Is_Follow_enemy_arrow;
    EnemyLaunch(false);
    EXPECT_FALSE(boss.sw) << "the boss winds up first";
    RunSeconds(0.85);
    ASSERT_TRUE(boss.sw);
    EXPECT_EQ(boss.Cur_Target.get(), &defender.gameObject());
    EXPECT_FALSE(boss.bossarow.get(boss)->rigidbody->isKinematic())
        << "the thrown spear meets what it passes";
    float highest = 0.0f;
    // The loop ends when the turn passes to the player. The limit of 500 steps, 10 seconds of
    // play, makes a spear that never comes down fail the next check instead of hanging the test.
    for (int step = 0; step < 500 && Control()._Bout != game::Bout::self; ++step) {
        RunSteps(1);
        highest = std::max(highest, SpearAt(boss).y);
    }
    ASSERT_EQ(Control()._Bout, game::Bout::self) << "falling, the aimed spear gives the player the turn";
    EXPECT_EQ(camera->move_Target, Move_Target::Is_Follow_self_Fortress);
    // The spear starts at y 7 and its target is at y 6, so a peak above 30 shows that it flies in
    // a high arc and not straight across.
    EXPECT_GT(highest, 30.0f);
    // The turn passes while the spear is still falling, so it needs more time to reach its target.
    RunSeconds(3.0);
    // The aim follows the target to where it stands, above the fortress's base.
    const glm::vec3 expected = defender.transform().position();
    ASSERT_NE(expected.y, Control()._Fortress->position().y);
    EXPECT_NEAR(glm::length(SpearAt(boss) - expected), 0.0f, 1e-2f);

    boss.bossarow.get(boss)->OnCollisionEnter(ContactWith(Tagged("unit", game::GameTags::self)));
    EXPECT_TRUE(boss.sw) << "only the floor stops the spear";
    boss.bossarow.get(boss)->OnCollisionEnter(ContactWith(Tagged("ground", game::GameTags::floor)));
    EXPECT_FALSE(boss.sw);
    EXPECT_TRUE(boss.bossarow.get(boss)->_landing);
    EXPECT_TRUE(boss.bossarow.get(boss)->rigidbody->isKinematic());

    framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH);
    EXPECT_FALSE(boss.AttackThePike.get(boss)->gameObject().activeSelf())
        << "the player's turn hides the spear";
    // The new turn has to undo the whole throw: the spear is shown again, under the arm and at its
    // stored place in the hand.
    EnemyLaunch(true);
    EXPECT_TRUE(boss.AttackThePike.get(boss)->gameObject().activeSelf());
    EXPECT_EQ(boss.AttackThePike.get(boss)->parent(), boss.Lefttarm.get(boss)) << "back in the hand";
    EXPECT_EQ(boss.AttackThePike.get(boss)->localPosition(), boss.ThePike_Pos);
}

TEST_F(BossTest, AMissThrowLandsWideAndNeverHandsBackAndWithoutTargetsNothingIsThrown) {
    Boss& boss = MakeBoss();
    Count(boss);
    Control()._error_Pos = Control().pos2;
    // The turn starts as none, so a throw that wrongly gave it back would show up as self.
    Control()._Bout = game::Bout::none;
    EnemyLaunch(true);
    RunSeconds(0.85);
    ASSERT_TRUE(boss.sw);
    EXPECT_FALSE(boss._isRight);
    EXPECT_FLOAT_EQ(boss.aimPoint.y, Boss::kMissHeight);
    RunSeconds(3.0);
    EXPECT_NEAR(glm::length(SpearAt(boss) - boss.aimPoint), 0.0f, 1e-2f);
    EXPECT_EQ(Control()._Bout, game::Bout::none);

    // An aimed throw takes its target from this list. When it is empty, the boss logs the fact and
    // keeps the spear, even after the full wind-up time.
    Control().Temp_Self_List.clear();
    EnemyLaunch(false);
    RunSeconds(0.85);
    EXPECT_FALSE(boss.sw);
    EXPECT_TRUE(Logged("没有可以瞄准的目标，首领"));
}

TEST_F(BossTest, ASpearHitKillsAnArcherOutright) {
    auto& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    // A loose arrow with the spear's tag is enough, because the archer goes by the tag of what
    // hits it; no boss is needed.
    auto& spear = Arrow("spear", game::GameTags::bossarrow);
    archer.OnCollisionEnter(ContactWith(spear.gameObject()));
    EXPECT_TRUE(archer.isDead);
    // The points are expected to be exactly 100 - kBossHit, with no stop at 0.
    EXPECT_EQ(archer.HP(), 100 - game::SimulateArrow::kBossHit);
}

TEST_F(BossTest, ABossLevelWithoutItsBossRowIsWonWhenItsArchersFall) {
    // The set-up has added the boss row, so it must go before MakeBoss, where the waking boss
    // looks for row 2.
    Config().dicBossCfg.clear();
    game::Parabol& archer = EnemyArcher("hero_enemy", {-110.0f, 0.0f, 0.0f});
    Boss& boss = MakeBoss();
    EXPECT_TRUE(boss.isDead) << "without its row the boss takes no part";
    EXPECT_TRUE(Logged("首领表中没有[2]"));
    // The set-up has to leave this boss out. Counted, it would make Enemy_residue 2, and the
    // archer's death would leave 1 for an enemy that takes no part, so the battle could not be
    // won.
    Control().Start_Level_SetEnemy_Data();
    EXPECT_TRUE(Logged("首领不计入敌人"));
    EXPECT_EQ(Control().Enemy_residue, 1);
    EXPECT_FALSE(Control().Enemy_BOSS);
    EXPECT_EQ(Control().Cur_Enemy_heros_List, game::GameControl::TransformList{&archer.transform()});
    EnemyLaunch(false);
    // The other tests find the spear thrown after 0.85 seconds, so a full second is enough to show
    // that none comes.
    RunSeconds(1.0);
    EXPECT_FALSE(boss.sw) << "it never throws";
    archer.SecKill();
    EXPECT_EQ(Control().GameState, game::GameState::GameWin);
}

TEST_F(BossTest, ABossLevelWithItsRowCountsTheBossOnce) {
    game::Parabol& archer = EnemyArcher("hero_enemy", {-110.0f, 0.0f, 0.0f});
    Boss& boss = MakeBoss();
    Control().Start_Level_SetEnemy_Data();
    EXPECT_EQ(Control().Enemy_residue, 2);
    EXPECT_EQ(Control().Enemy_BOSS.get(), &boss.transform());
    // The comparison includes the order: the boss comes first in the list although the archer was
    // made before it, and neither is listed twice.
    EXPECT_EQ(Control().Cur_Enemy_heros_List,
              (game::GameControl::TransformList{&boss.transform(), &archer.transform()}));
    archer.SecKill();
    EXPECT_EQ(Control().GameState, game::GameState::Gaming);
    boss.SecKill();
    EXPECT_EQ(Control().GameState, game::GameState::GameWin);
}

}  // namespace
