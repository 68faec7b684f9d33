/*
 * Builds saviours by hand and plays their shots, skills, hits and deaths. The set-up fills the
 * skill table and the saviour rows first; MakeSaviour then wires an inactive saviour to its arrow,
 * platform and other nodes, and Show activates it, which is when it takes its row. From there on
 * messages drive it: a skill message arms the saviour with that number, the next launch spends the
 * skill, and a refresh clears up for the following shot. Targets come from the shared enemy lists
 * in Control(), so the order of those lists decides who is aimed at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/Camera_Move.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/Saviour.h"
#include "game/Saviourarrow.h"
#include "game/SimulateArrow.h"
#include "game/saviour_02_Skill.h"
#include "platform/ObjectPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/BattleFixture.h"

namespace {

using game::Move_Target;
using game::Saviour;

// Saved saviour rows of 200 hit points at star level 2; their skill row's parameter at that star is 3.
class SaviourTest : public game_tests::BattleTest {
protected:
    // Used both as the key in the skill table and as the skill of every row; the two have to match
    // for a saviour to find its parameter.
    static constexpr int kSkill = 7;

    // The base set-up runs first, because Config(), Control() and the camera are used right after
    // it. The rows have to be in place before a saviour is shown, since it reads its own on
    // waking.
    void SetUp() override {
        BattleTest::SetUp();
        game::SaviourSkillCfgConfig skill;
        skill.id = kSkill;
        // One entry per star level. Levels count from 1 and the list from 0, so level 2 takes the
        // second entry, 3.
        skill.parameter = {1, 3, 5};
        Config().dicSaviourSkillCfg[kSkill] = skill;
        std::vector<game::SaviourCfgConfig> rows;
        for (int id = 1; id <= 3; ++id) rows.push_back(Row(id));
        Control().SetALL_SaviourList(rows);
        // With no follow target set, the camera does not move the turn on while a test is still
        // flying its arrows.
        camera->move_Target = Move_Target::none;
    }

    // The rows differ in nothing but the id, so the expected points, star level and skill are the
    // same for saviours 1, 2 and 3.
    static game::SaviourCfgConfig Row(int id) {
        game::SaviourCfgConfig row;
        row.id = id;
        row.HP = 200;
        row.Attack = 50;
        row.Star_level = 2;
        row.skill = kSkill;
        row.Is_Own = 1;
        return row;
    }

    // A saviour on its platform with its arrow waiting under its own holder; it wakes when the set-up shows
    // it, and stands first among the player's units.
    Saviour& MakeSaviour(const std::string& name, int id, const glm::vec3& position = {110.0f, 0.0f, 0.0f}) {
        auto& node = Node(name, position);
        // Switched off before the component is added: otherwise the saviour would wake at once,
        // with its id and references still unset.
        node.gameObject().SetActive(false);
        node.gameObject().SetTag(game::GameTags::saviour);
        auto* saviour = node.gameObject().AddComponent<Saviour>();
        saviour->CurSaviour_ID = id;
        saviour->start_Point.Set(&Node("start", position + glm::vec3(0.0f, 3.0f, 0.0f), &node));
        saviour->Waist.Set(&Node("Waist", position, &node));
        saviour->Arm.Set(&Node("Arm", position + glm::vec3(1.0f, 2.0f, 0.0f), &node));
        saviour->_MeshBody.Set(&Node("mesh", position, &node));
        auto& effect = Node("Level_UP_Effect", position, &node);
        effect.gameObject().SetActive(false);
        saviour->Level_UP_Effect.Set(&effect);
        auto& platform = Node("Platform", position - glm::vec3(0.0f, 1.0f, 0.0f), &node);
        // The platform starts kinematic, so that the collapse at the saviour's death shows as a
        // change of this flag.
        auto* platformBody = platform.gameObject().AddComponent<platform::Rigidbody>();
        platformBody->SetIsKinematic(true);
        saviour->Selg_platform_List.resize(1);
        saviour->Selg_platform_List[0].Set(platformBody);

        // The holder is not a child of the saviour. Destroying or moving the saviour therefore
        // leaves the holder where it is.
        auto& holder = Node(name + "_arrows", {});
        platform::SceneObject& arrow = Node(name + "_arrow", {}, &holder).gameObject();
        arrow.SetTag(game::GameTags::saviourarrow);
        // Gravity is off, so the arrow's height comes from the flight code and not from physics as
        // well.
        arrow.AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        auto* shape = arrow.AddComponent<platform::BoxCollider>();
        auto* own = arrow.AddComponent<game::Saviourarrow>();
        own->collider.Set(shape);
        own->ori_Parent.Set(&holder);
        // Arrow and saviour refer to each other, and both directions have to be set by hand here.
        own->saviour.Set(saviour);
        saviour->Attack_Trans.Set(&arrow.transform());
        saviour->saviourarrow.Set(own);
        // Inserting at the front gives the newest saviour position zero, even when archers or an
        // earlier saviour are already in the list.
        Control().Cur_Self_heros_List.insert(Control().Cur_Self_heros_List.begin(), &node);
        return *saviour;
    }
    void Show(Saviour& saviour) { saviour.gameObject().SetActive(true); }

    // As in a real turn, the refresh comes before the launch. A homing shot is marked by the
    // argument true; a normal one is sent without an argument.
    static void Launch(bool homing) {
        framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONSELF);
        if (homing)
            framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH,
                                                  framework::MsgDispatcher::Args(true));
        else
            framework::MsgDispatcher::SendMessage(game::GameEvent::LAUNCH);
    }
    static void UseSkill(int id) {
        framework::MsgDispatcher::SendMessage(game::GameEvent::USE_SACIOUR_SKILL,
                                              framework::MsgDispatcher::Args(id));
    }
    // The reference is resolved from the saviour, because it may hold a path that starts there and
    // not a direct pointer.
    static glm::vec3 ArrowAt(Saviour& saviour) { return saviour.Attack_Trans.get(saviour)->position(); }

    // Saviour 2's extra arrow template under its parent, switched off.
    static platform::Transform& ExtraArrowTemplate(Saviour& saviour) {
        auto& parent = Node("Skill_Arrows", {});
        auto& arrow =
            Node("Skill_Arrow", saviour.transform().position() + glm::vec3(0.0f, 5.0f, 0.0f), &parent);
        // The template stays inactive, so it does not fly itself; the skill works with copies of
        // it. The parent is returned instead of the template, because the tests check and count
        // its children.
        arrow.gameObject().SetActive(false);
        arrow.gameObject().SetTag(game::GameTags::saviourarrow);
        // Without a collider: the copies start in one place, and here no layers keep them apart.
        arrow.gameObject().AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        arrow.gameObject().AddComponent<game::saviour_02_Skill>();
        saviour.Saviour2Skill_Trans.Set(&arrow);
        saviour.Saviour2Skill_Parent.Set(&parent);
        return parent;
    }
};

TEST_F(SaviourTest, ASaviourTakesItsRowWhenShown) {
    Saviour& saviour = MakeSaviour("saviour_02_Ranger", 2);
    Show(saviour);
    EXPECT_FALSE(saviour.isDead);
    EXPECT_EQ(saviour.HP(), 200);
    EXPECT_EQ(saviour.parameter, 3);
    EXPECT_EQ(saviour.Variant(), "02");
    EXPECT_EQ(Control().SelfSaviour_AttackTrans.get(), saviour.Attack_Trans.get(saviour))
        << "the camera follows a saviour's arrow first";
}

TEST_F(SaviourTest, ANormalShotLeavesFromItsStartPointWithTheArchersAndFliesTheArc) {
    Saviour& saviour = MakeSaviour("saviour_02_Ranger", 2);
    Show(saviour);
    // One launch message has to reach both kinds of unit, so an ordinary archer stands beside the
    // saviour.
    game::SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    Control().F = 60.0f;
    Control().angle = 30.0f;
    Launch(false);
    EXPECT_TRUE(saviour._IsNormal);
    EXPECT_TRUE(archer._IsNormal);
    const glm::vec3 start = ArrowAt(saviour);
    // The saviour stands at (110, 0, 0) and its start point is 3 above it, hence (110, 3, 0).
    EXPECT_EQ(start, glm::vec3(110.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(saviour.Attack_Trans.get(saviour)->localScale().x, 1.5f);
    RunSteps(20);
    EXPECT_LT(ArrowAt(saviour).x, start.x - 10.0f) << "towards the enemy";
}

TEST_F(SaviourTest, AHomingShotAtPositionZeroTakesTheRotatedListOrTheEnemyListAndWithoutEnemiesDoesNotFly) {
    struct Case {
        const char* name;
        bool rotated;
        bool enemies;
    };
    // The two lists start with different enemies, which shows where the target came from: the
    // second enemy means the rotated list, the first means the enemy list used when the rotated
    // one is empty.
    for (const Case& c :
         {Case{"rotated", true, true}, Case{"enemy list", false, true}, Case{"no enemies", false, false}}) {
        // All three lists outlive a case, so the previous saviour and its targets have to be taken
        // out before the next one is built.
        Control().Cur_Self_heros_List.clear();
        Control().Cur_Enemy_heros_List.clear();
        Control().Temp_Enemy_List.clear();
        Saviour& saviour = MakeSaviour(std::string("saviour_02_") + c.name, 2);
        Show(saviour);
        auto& first = Tagged(std::string("first_") + c.name, game::GameTags::enemy, {-100.0f, 5.0f, 0.0f});
        auto& second = Tagged(std::string("second_") + c.name, game::GameTags::enemy, {-120.0f, 5.0f, 0.0f});
        if (c.enemies) Control().Cur_Enemy_heros_List = {&first.transform(), &second.transform()};
        if (c.rotated) Control().Temp_Enemy_List = {&second.transform(), &first.transform()};
        Launch(true);
        const platform::SceneObject* expected = c.rotated ? &second : c.enemies ? &first : nullptr;
        EXPECT_EQ(saviour.Cur_Target.get(), expected) << c.name;
        EXPECT_EQ(saviour.sw, c.enemies) << c.name;
        const glm::vec3 start = ArrowAt(saviour);
        RunSeconds(3.0);
        if (c.enemies) {
            EXPECT_NEAR(
                glm::length(ArrowAt(saviour) - (expected->transform().position() + saviour.excursion)), 0.0f,
                1e-2f)
                << c.name;
        } else {
            EXPECT_EQ(ArrowAt(saviour), start) << "without enemies the arrow stays";
        }
        // Destroyed at once, so that this saviour does not answer the launch of the next case.
        platform::DestroyImmediate(&saviour.gameObject());
    }
}

TEST_F(SaviourTest, ASkillArmsOnlyItsOwnSaviourAndTheCannonHidesWhenTheEnemyShoots) {
    Saviour& gunner = MakeSaviour("saviour_01_Gunner", 1);
    auto& cannon = Node("Cannon", {}, &gunner.transform());
    cannon.gameObject().SetActive(false);
    gunner.Cannon_Trans.Set(&cannon);
    Saviour& ranger = MakeSaviour("saviour_02_Ranger", 2);
    Show(gunner);
    Show(ranger);
    // Sent without an argument on purpose: with no number in the message, no saviour may take it
    // as its own.
    framework::MsgDispatcher::SendMessage(game::GameEvent::USE_SACIOUR_SKILL);
    EXPECT_FALSE(cannon.gameObject().activeSelf()) << "a skill without its number is ignored";
    UseSkill(2);
    // Skill 2 belongs to the ranger. The gunner gets the same message and has to leave its cannon
    // and its effect alone.
    EXPECT_FALSE(cannon.gameObject().activeSelf());
    EXPECT_FALSE(gunner.Level_UP_Effect.get(gunner)->gameObject().activeSelf());
    EXPECT_TRUE(ranger.IsUse_Saviour_2_Skill);
    EXPECT_TRUE(ranger.Level_UP_Effect.get(ranger)->gameObject().activeSelf());
    UseSkill(1);
    EXPECT_TRUE(cannon.gameObject().activeSelf());
    EXPECT_TRUE(gunner.Level_UP_Effect.get(gunner)->gameObject().activeSelf());
    framework::MsgDispatcher::SendMessage(game::GameEvent::_Enemy_LAUNCH);
    EXPECT_FALSE(cannon.gameObject().activeSelf());
}

TEST_F(SaviourTest, TheSecondSaviourReleasesItsExtraArrowsEachAtItsOwnEnemyWithTheNextShot) {
    Saviour& ranger = MakeSaviour("saviour_02_Ranger", 2);
    Show(ranger);
    platform::Transform& parent = ExtraArrowTemplate(ranger);
    auto& near = Tagged("near", game::GameTags::enemy, {-100.0f, 5.0f, 0.0f});
    auto& far = Tagged("far", game::GameTags::enemy, {-120.0f, 5.0f, 0.0f});
    // Two enemies for three extra arrows, so the targets have to repeat.
    Control().Cur_Enemy_heros_List = {&near.transform(), &far.transform()};
    // The skill message only arms the ranger. The copies appear with the launch that follows, and
    // that launch also takes the flag down again.
    UseSkill(2);
    Launch(true);
    EXPECT_FALSE(ranger.IsUse_Saviour_2_Skill);
    ASSERT_EQ(ranger.Saviour2Skill_Trans_List.size(), 3u);
    // Traced through: the copy at i = 0 is sibling 1 and 1 mod 2 picks far, i = 1 is sibling 2 and
    // picks near, i = 2 is sibling 3 and picks far again.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& arrow = ranger.Saviour2Skill_Trans_List[i];
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->transform().parent(), &parent);
        auto* flight = arrow->GetComponent<game::saviour_02_Skill>();
        EXPECT_TRUE(flight->sw);
        // The template is sibling 0: the copies are 1, 2, 3, each its index mod two of the enemies.
        EXPECT_EQ(flight->Cur_Target.get(), (i + 1) % 2 == 0 ? &near : &far) << i;
    }
    RunSeconds(3.0);
    const auto* flight = ranger.Saviour2Skill_Trans_List[0]->GetComponent<game::saviour_02_Skill>();
    EXPECT_NEAR(glm::length(ranger.Saviour2Skill_Trans_List[0]->transform().position() -
                            (far.transform().position() + flight->excursion)),
                0.0f, 1e-2f);
    auto* landed = ranger.Saviour2Skill_Trans_List[0]->GetComponent<game::saviour_02_Skill>();
    // Copy 0 was aimed at the far enemy, so that is what it touches. It then hangs under the enemy
    // and no longer under the arrows' parent.
    landed->OnCollisionEnter(ContactWith(far));
    EXPECT_FALSE(landed->sw);
    EXPECT_EQ(landed->transform().parent(), &far.transform()) << "an extra arrow sticks into what it hits";
    EXPECT_TRUE(landed->rigidbody->isKinematic());
    // The refresh has to clear the copies through the saviour's list: the one stuck in the far
    // enemy would stay if only the parent's children were removed. The one child left is the
    // template.
    framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONSELF);
    RunFrames(1);
    EXPECT_TRUE(ranger.Saviour2Skill_Trans_List.empty());
    EXPECT_EQ(parent.childCount(), 1) << "the next shot clears the extra arrows";
    EXPECT_EQ(far.transform().childCount(), 0);
}

TEST_F(SaviourTest, ExtraArrowsWithoutEnemiesOrWithoutAParameterDoNotFly) {
    Saviour& ranger = MakeSaviour("saviour_02_Ranger", 2);
    Show(ranger);
    ExtraArrowTemplate(ranger);
    UseSkill(2);
    // Even a normal shot releases the armed skill. With the enemy list empty the three copies are
    // still made, but none of them starts.
    Launch(false);
    ASSERT_EQ(ranger.Saviour2Skill_Trans_List.size(), 3u);
    for (const auto& arrow : ranger.Saviour2Skill_Trans_List)
        EXPECT_FALSE(arrow->GetComponent<game::saviour_02_Skill>()->sw);
    EXPECT_TRUE(Logged("没有可以追踪的敌人，救世主的箭"));

    // The parameter is the number of copies: 3 made three above, and 0 has to make none while
    // still using up the skill.
    ranger.parameter = 0;
    UseSkill(2);
    Launch(false);
    EXPECT_TRUE(ranger.Saviour2Skill_Trans_List.empty());
    EXPECT_FALSE(ranger.IsUse_Saviour_2_Skill) << "the flag clears all the same";
}

TEST_F(SaviourTest, TheThirdSaviourDropsItsMagicAttackWhichExplodesOnceOnTheFloor) {
    Saviour& mage = MakeSaviour("saviour_03_Mage", 3);
    auto& magic = Node(game::saviour_02_Skill::kMagicAttack, {110.0f, 10.0f, 0.0f}, &mage.transform());
    magic.gameObject().SetActive(false);
    magic.gameObject().SetTag(game::GameTags::saviourarrow);
    auto* magicBody = magic.gameObject().AddComponent<platform::Rigidbody>();
    // The attack starts kinematic and as a trigger, so the checks after the launch show that the
    // release switched both off.
    magicBody->SetIsKinematic(true);
    magicBody->SetUseGravity(false);
    auto* magicShape = magic.gameObject().AddComponent<platform::SphereCollider>();
    magicShape->SetIsTrigger(true);
    auto* attack = magic.gameObject().AddComponent<game::saviour_02_Skill>();
    auto& explosion = Node("Explosion", {});
    explosion.gameObject().SetActive(false);
    attack->Ex_Effect.Set(&explosion);
    attack->collider.Set(magicShape);
    mage.Magic_Attack.Set(&magic);
    // Shown only after Magic_Attack is set, because the saviour scales it on waking: star level 2
    // gives a scale of 2.
    Show(mage);
    EXPECT_EQ(magic.localScale(), glm::vec3(2.0f)) << "sized by the star level";
    Control().Enemy_Fortress_Obj = Control()._Enemy_Fortress;

    // A launch without the skill comes first, to show that the attack stays hidden until it is
    // armed.
    Launch(false);
    EXPECT_FALSE(magic.gameObject().activeSelf()) << "not armed";
    UseSkill(3);
    Launch(false);
    ASSERT_TRUE(magic.gameObject().activeSelf());
    EXPECT_FALSE(magicBody->isKinematic());
    EXPECT_FALSE(magicShape->isTrigger());
    EXPECT_EQ(attack->Cur_Target.get(), &Control()._Enemy_Fortress->gameObject());
    RunSeconds(3.0);
    // The flight does not end at the fortress itself but 50 units from it along negative z.
    EXPECT_NEAR(glm::length(magic.position() -
                            (Control()._Enemy_Fortress->position() + glm::vec3(0.0f, 0.0f, -50.0f))),
                0.0f, 1e-2f);
    // A block of the fortress is touched first and must leave the attack active, so that the floor
    // contact after it is the one that counts.
    attack->OnCollisionEnter(ContactWith(Tagged("block", game::GameTags::enemyFort)));
    EXPECT_EQ(Control().sun->childCount(), 0) << "only the floor sets it off";
    attack->OnCollisionEnter(ContactWith(Tagged("ground", game::GameTags::floor)));
    ASSERT_EQ(Control().sun->childCount(), 1);
    EXPECT_TRUE(Control().sun->GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(magic.gameObject().activeSelf());
    // After the explosion the attack is hidden and back at its local origin.
    EXPECT_EQ(magic.localPosition(), glm::vec3(0.0f));
    // The same attack touches a floor again without having been released anew, and no second
    // explosion may appear.
    attack->OnCollisionEnter(ContactWith(Tagged("ground_again", game::GameTags::floor)));
    EXPECT_EQ(Control().sun->childCount(), 1) << "one explosion";
}

// The scene names the arrow by its path from the saviour, which the arrow leaves when it is made ready: a
// landed arrow is solid again on every turn, not only on the first.
TEST_F(SaviourTest, AnArrowNamedByItsPathIsSolidAgainOnEveryTurn) {
    Saviour& ranger = MakeSaviour("saviour_02_Ranger", 2);
    platform::Transform& arrow = *ranger.Attack_Trans.get(ranger);
    // Saviour and holder are put under one common node, so that a path can lead from one to the
    // other.
    auto& scene = Node("scene", {});
    ranger.transform().SetParent(&scene);
    arrow.parent()->SetParent(&scene);
    // The paths are taken while the arrow still lies under its holder, before the saviour is shown
    // and has its arrow made ready.
    ranger.saviourarrow.SetPath(platform::ObjectPath::Between(ranger.transform(), arrow));
    ranger.Attack_Trans.SetPath(platform::ObjectPath::Between(ranger.transform(), arrow));
    Show(ranger);
    // Fetched from the arrow itself, because the stored path stops leading to it once the arrow
    // has left its holder.
    auto* own = arrow.gameObject().GetComponent<game::Saviourarrow>();
    // Two turns are needed: on the first the path can still lead to the arrow, so a lookup
    // repeated every turn would show its failure only on the second.
    for (int turn = 1; turn <= 2; ++turn) {
        Launch(false);
        own->OnCollisionEnter(ContactWith(Tagged("block", game::GameTags::enemyFort)));
        ASSERT_TRUE(own->_landing);
        framework::MsgDispatcher::SendMessage(game::GameEvent::REFRESH_ONSELF);
        EXPECT_FALSE(own->_landing) << "turn " << turn;
        EXPECT_FALSE(own->collider.get(*own)->isTrigger()) << "turn " << turn;
        EXPECT_FALSE(own->rigidbody->isKinematic()) << "turn " << turn;
    }
}

TEST_F(SaviourTest, ASaviourTakesHitsByTagAndItsDeathEndsItsSkillAndTheBattleWhenItIsTheLastUnit) {
    Saviour& ranger = MakeSaviour("saviour_02_Ranger", 2);
    Show(ranger);
    game::SimulateArrow& archer = SelfArcher("hero_0", {100.0f, 0.0f, 0.0f});
    Control().enemy_Attack = 25;
    const auto hidden = Counter(game::GameEvent::HIDE_BOOMPROP_ICON);
    // A boss arrow takes a fixed 99, whatever enemy_Attack says: 200 - 99 = 101. The ordinary
    // arrow after it takes enemy_Attack, 101 - 25 = 76, and sticks.
    ranger.OnCollisionEnter(ContactWith(Arrow("spear", game::GameTags::bossarrow).gameObject()));
    EXPECT_EQ(ranger.HP(), 101) << "a spear takes 99 from a saviour";
    game::Bird& arrow = Arrow("enemy_arrow", game::GameTags::enemyarrow);
    ranger.OnCollisionEnter(ContactWith(arrow.gameObject()));
    EXPECT_EQ(ranger.HP(), 76);
    EXPECT_EQ(arrow.transform().parent(), ranger._MeshBody.get(ranger));
    EXPECT_TRUE(arrow._landing && arrow.rigidbody->isKinematic());

    // The archer dies first, which leaves the saviour as the last unit; its own death then has to
    // lose the battle.
    archer.SecKill();
    EXPECT_EQ(Control().GameState, game::GameState::Gaming) << "the saviour still defends";
    // Set to 1 so that the -1 after the death is clearly the work of the death.
    Control().saviour_2_Skill_UseCount = 1;
    ranger.SetHP(0);
    EXPECT_TRUE(ranger.isDead);
    EXPECT_EQ(Control().saviour_2_Skill_UseCount, -1);
    EXPECT_EQ(*hidden, 1);
    EXPECT_FALSE(Control().SelfSaviour_AttackTrans);
    EXPECT_FALSE(ranger.Selg_platform_List[0].get(ranger)->isKinematic()) << "the platform collapses";
    EXPECT_EQ(Control().GameState, game::GameState::Fail);
    EXPECT_TRUE(Logged("GameOverUI(F)"));
    // A new turn resets the use count of a living saviour. For a dead one it has to stay at -1, or
    // the skill would be on offer again.
    camera->ChangeTo_enemy_Fortress();
    EXPECT_EQ(Control().saviour_2_Skill_UseCount, -1) << "the turn's reset skips a dead saviour";
    UseSkill(2);
    EXPECT_FALSE(ranger.IsUse_Saviour_2_Skill);
}

TEST_F(SaviourTest, ASaviourDyingAfterTheVictoryLeavesTheVictory) {
    Saviour& ranger = MakeSaviour("saviour_02_Ranger", 2);
    Show(ranger);
    // The battle counts as won before the last unit dies. The same death would otherwise end in
    // Fail, so the state has to be checked before it is changed.
    Control().GameState = game::GameState::GameWin;
    ranger.SetHP(0);
    EXPECT_TRUE(ranger.isDead);
    EXPECT_EQ(Control().GameState, game::GameState::GameWin);
    EXPECT_TRUE(Logged("忽略之后的失败"));
}

}  // namespace
