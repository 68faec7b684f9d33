/*
 * Exercises the battle control on hand-built scenes: stages, archers and arrows, level rows,
 * bombs, shop goods and the aiming angle. SetUp fills the config tables and starts the managers;
 * BuildScene and BuildEnemy then create objects and bind them to the control, and OnInitData
 * followed by InitEnemy_Data turns them into the lists that the tests read. The control, the model
 * and the config manager are shared through static accessors, so rows and scene objects have to be
 * in place before the control call that uses them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/DataManagerPool.h"
#include "framework/MsgDispatcher.h"
#include "game/Bird.h"
#include "game/GameControl.h"
#include "game/GameEvent.h"
#include "game/GameModel.h"
#include "game/GameTags.h"
#include "game/Parabol.h"
#include "game/SimulateArrow.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "tests/game/GameFixture.h"

namespace {

using game::GameControl;
using platform::SceneObject;
using testing::ElementsAre;

// A battle scene made of bare objects: the player's fortress with named stages, archer places with their
// arrows, and the enemy arrows; the control's references point at them as the touch control binds them.
class GameControlTest : public game_tests::GameTest {
protected:
    // The tables are filled before either OnInit runs. Strength row 1 (120 HP) serves the player
    // and row 2 (90 HP) the enemies, because AddLevel writes enemy_Level 2.
    void SetUp() override {
        GameTest::SetUp();
        GameControl::Reset();
        AddLevel(1, "2_1", 0);
        AddStrength(1, 120, 10);
        AddStrength(2, 90, 7);
        framework::DataManagerPool::Instance().OnInit();
        Control().OnInit();
    }
    // The control is dropped before the base class releases the data managers and resets the
    // process state.
    void TearDown() override {
        GameControl::Reset();
        GameTest::TearDown();
    }

    static GameControl& Control() { return GameControl::I(); }
    static game::GameModel& Model() {
        return *framework::DataManagerPool::Instance().GetModel<game::GameModel>();
    }

    // The row is stored under its id, so a second call with the same id replaces the first; the
    // boss and error-rate tests change level 1 this way. A boss of 0 makes a level without one.
    void AddLevel(int id, const std::string& errorRate, int boss,
                  const std::string& castle = "NoSuchCastle") {
        game::LevelCfgConfig row;
        row.id = id;
        row.Error_rate = errorRate;
        row.enemy_Level = 2;
        row.enemy_Level2 = boss;
        row.enemy_castle = castle;
        Config().dicLevelCfg[id] = row;
    }
    void AddStrength(int id, int hp, int attack) {
        game::HeroPropertyCfgConfig row;
        row.id = id;
        row.HP = hp;
        row.ATTACK = attack;
        Config().dicHeroPropertyCfg[id] = row;
    }

    // Stages with these names, and as many archer places (each with its arrow) as asked.
    void BuildScene(const std::vector<std::string>& stages, int places) {
        auto* fortress = SceneObject::Create("_Fortress");
        for (const auto& name : stages)
            SceneObject::Create(name)->transform().SetParent(&fortress->transform());
        auto* heroes = SceneObject::Create("_Self_heros");
        auto* attacks = SceneObject::Create("Self_Attacks");
        // Place i and arrow i sit under different parents and belong together only by their equal
        // index, so both are created in the same pass.
        for (int i = 0; i < places; ++i) {
            auto* place = SceneObject::Create("hero_" + std::to_string(i));
            place->transform().SetParent(&heroes->transform());
            place->AddComponent<game::SimulateArrow>();
            auto* arrow = SceneObject::Create("arrow_" + std::to_string(i));
            arrow->SetTag(game::GameTags::selfarrow);
            arrow->transform().SetParent(&attacks->transform());
            arrow->AddComponent<game::Bird>();
        }
        Control()._Fortress = &fortress->transform();
        Control()._Self_heros = &heroes->transform();
        Control().Self_Attacks = &attacks->transform();
    }
    // Enemy archers under a fortress object, with one enemy arrow each.
    platform::Transform& BuildEnemy(int archers) {
        auto* fortress = SceneObject::Create("Enemy_Castle");
        auto* heroes = SceneObject::Create("enemy_heros");
        heroes->transform().SetParent(&fortress->transform());
        auto* attacks = SceneObject::Create("enemy_Attacks");
        for (int i = 0; i < archers; ++i) {
            auto* archer = SceneObject::Create("enemy_" + std::to_string(i));
            archer->transform().SetParent(&heroes->transform());
            archer->AddComponent<game::Parabol>();
            auto* arrow = SceneObject::Create("enemy_arrow_" + std::to_string(i));
            arrow->transform().SetParent(&attacks->transform());
            arrow->AddComponent<game::Bird>();
        }
        // Only the arrows' parent is bound here. The fortress is returned for InitEnemy_Data,
        // which sees this binding because its argument is evaluated before the call.
        Control().enemy_Attacks = &attacks->transform();
        return fortress->transform();
    }

    int ShownPlaces() const {
        int shown = 0;
        for (const auto& place : Control().ALL_Self_heros_List) shown += place->gameObject().activeSelf();
        return shown;
    }
    int Bombs() const { return static_cast<int>(Control().Boom_Bird.size()); }
};

// The text before the first underscore selects the count, and a name without an underscore is
// taken whole, so XL_a and XL both give 4. Case matters, and an unknown or empty name gives
// nullopt, not 0.
TEST_F(GameControlTest, StageNamesGivePlacesByTheirFirstPart) {
    struct Case {
        const char* name;
        std::optional<int> places;
    };
    for (const Case& c :
         {Case{"XL_a", 4}, Case{"XXL_b", 6}, Case{"XXXL_c", 12}, Case{"XXXXL_d", 16}, Case{"XL", 4},
          Case{"Top", std::nullopt}, Case{"xl_a", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(GameControl::StagePlaces(c.name), c.places) << c.name;
}

TEST_F(GameControlTest, AnUnknownStageAddsNoPlacesAndTheModelSeesTheList) {
    BuildScene({"XL_a", "XXL_b", "Top"}, 12);
    Control().OnInitData();
    // Top is left out altogether instead of adding a zero, which would shift the stages after it.
    EXPECT_THAT(Control().Fortress_Count_List, ElementsAre(4, 6));
    Model().SetFortress_Level(1);
    // The stages up to index 1 count, less one: 4 + 6 - 1 = 9.
    EXPECT_EQ(Model().Cur_Max_Soldier_Count(), 9);
}

TEST_F(GameControlTest, ArchersUpToTheSoldierCountAreShownAndPairedWithTheirArrows) {
    BuildScene({"XL_a", "XXL_b", "XXXL_c"}, 12);
    Control().OnInitData();
    ASSERT_EQ(Model().Cur_Soldier_Count(), 9);
    // The soldier count acts as the last shown index: 9 shows places 0 to 9, which makes ten, and
    // hides 10 and 11.
    EXPECT_EQ(ShownPlaces(), 10);
    EXPECT_FALSE(Control().ALL_Self_heros_List[10]->gameObject().activeSelf());
    EXPECT_FALSE(Control().ALL_Self_heros_List[11]->gameObject().activeSelf());
    EXPECT_EQ(Control().Cur_self_Bird.size(), 10u);
    // The link has to run both ways: the archer holds its arrow and the arrow points back at the
    // same archer. The ASSERT stops the test before an empty bird is followed.
    const auto& archer = Control().simulateArrows[3];
    ASSERT_TRUE(archer->bird);
    EXPECT_EQ(archer->bird->simulate.get(), archer.get());
    EXPECT_EQ(archer->Attack_Trans.get(), Control().Self_Attack_List[3].get());
    EXPECT_FALSE(archer->isDead);
}

TEST_F(GameControlTest, FortressStagesAboveTheFortressLevelAreHidden) {
    BuildScene({"XL_a", "XXL_b", "XXXL_c", "XXXXL_d"}, 4);
    Control().OnInitData();
    std::vector<bool> shown;
    for (const auto& stage : Control().ALL_Fortress_List) shown.push_back(stage->gameObject().activeSelf());
    EXPECT_THAT(shown, ElementsAre(true, true, false, false));
}

TEST_F(GameControlTest, TheLevelRowIsTakenAnewForEveryBattle) {
    AddLevel(2, "1_3", 0);
    BuildScene({"XL_a"}, 4);
    Control().OnInitData();
    EXPECT_EQ(Control().LevelCfgConfig->id, 1);
    // The level counts from 0 while row ids start at 1, so level 1 selects row 2.
    Control().SetLEVEL(1);
    Control().OnInitData();
    ASSERT_TRUE(Control().LevelCfgConfig);
    EXPECT_EQ(Control().LevelCfgConfig->id, 2);
}

TEST_F(GameControlTest, TheLevelSetUpGivesEnemiesTheirStrengthAndTheErrorRate) {
    BuildScene({"XL_a", "XXL_b"}, 10);
    Control().OnInitData();
    Control().InitEnemy_Data(BuildEnemy(3));
    EXPECT_EQ(Control().Enemy_Hero_Count, 3);
    EXPECT_EQ(Control().Enemy_residue, 3);
    // All ten shown places count as living archers, although the soldier count is 9.
    EXPECT_EQ(Control().Self_residue, 10);
    EXPECT_EQ(Control()._L, 2);
    EXPECT_EQ(Control()._R, 1);
    // The enemies get row 2 through the level's enemy_Level and the player gets row 1; the archers
    // checked below must carry the same values.
    EXPECT_EQ(Control().enemy_HP, 90);
    EXPECT_EQ(Control().self_HP, 120);
    EXPECT_EQ(Control().Cur_enemy_Bird.size(), 3u);
    for (const auto& archer : Control().parabols_List) {
        EXPECT_EQ(archer->HP(), 90);
        EXPECT_FALSE(archer->isDead);
        EXPECT_FLOAT_EQ(archer->transform().localScale().x, 1.3f);
    }
    for (const auto& archer : Control().simulateArrows) EXPECT_EQ(archer->HP(), 120);
}

TEST_F(GameControlTest, ABossTaggedObjectCountsOnlyOnABossLevel) {
    SceneObject::Create("Boss")->SetTag(game::GameTags::boss);
    BuildScene({"XL_a"}, 4);
    Control().OnInitData();
    Control().InitEnemy_Data(BuildEnemy(2));
    // The tag alone is not enough: with enemy_Level2 at 0 only the two archers are counted.
    EXPECT_EQ(Control().Enemy_residue, 2);
    EXPECT_FALSE(Control().Enemy_BOSS);
    // Replacing row 1 makes it a boss level, and the residue becomes 2 archers + 1 boss = 3.
    // Start_Level_SetEnemy_Data picks this up without another OnInitData.
    AddLevel(1, "2_1", 3);
    // The boss fights with the boss row of the level's enemy_Level.
    game::BossCfgConfig boss;
    boss.id = 2;
    boss.HP = 500;
    Config().dicBossCfg[boss.id] = boss;
    Control().Start_Level_SetEnemy_Data();
    EXPECT_EQ(Control().Enemy_residue, 3);
    EXPECT_TRUE(Control().Enemy_BOSS);
}

TEST_F(GameControlTest, AMalformedErrorRateOrAMissingRowIsLoggedAndTheSetUpGoesOn) {
    BuildScene({"XL_a"}, 4);
    // The values cover a missing separator, letters for numbers, an empty side at either end and
    // trailing text. Each must log exactly one line, hence the count of 5 below.
    for (const char* bad : {"21", "a_b", "2_", "_1", "2_1x"}) {
        AddLevel(1, bad, 0);
        Control().Start_Level_SetEnemy_Data();
        EXPECT_EQ(Control()._L, 0) << bad;
        EXPECT_EQ(Control()._R, 0) << bad;
    }
    EXPECT_EQ(CountLogged("命中率"), 5);
    // With the table empty, the set-up calls find no level 1 and say so in the log; they must
    // still return, leaving LevelCfgConfig empty.
    Config().dicLevelCfg.clear();
    Control().OnInitData();
    Control().Start_Level_SetEnemy_Data();
    EXPECT_FALSE(Control().LevelCfgConfig);
    EXPECT_GE(CountLogged("关卡表中没有关卡[1]"), 2);
}

TEST_F(GameControlTest, RotatedListsKeepTheSetAndAnEmptyListStaysEmpty) {
    // No scene exists yet, so the source lists are empty and there is no entry from which a
    // rotation could start.
    Control().Set_Temp_Enemy_List_Data();
    Control().Set_Temp_Self_List_Data();
    EXPECT_TRUE(Control().Temp_Enemy_List.empty());
    EXPECT_TRUE(Control().Temp_Self_List.empty());
    BuildScene({"XL_a", "XXL_b"}, 6);
    Control().OnInitData();
    // The seed makes the random start repeatable, but the check below holds for whichever start
    // comes up.
    platform::Random::InitState(7);
    Control().Set_Temp_Self_List_Data();
    const auto& rotated = Control().Temp_Self_List;
    const auto& original = Control().Cur_Self_heros_List;
    ASSERT_EQ(rotated.size(), original.size());
    // The rotated list must keep the original order from this index on and wrap round: with six
    // entries and a start of 4, i = 2 has to match entry (4 + 2) % 6 = 0.
    const auto start = std::find(original.begin(), original.end(), rotated.front()) - original.begin();
    for (std::size_t i = 0; i < rotated.size(); ++i)
        EXPECT_EQ(rotated[i].get(), original[(start + i) % original.size()].get());
}

TEST_F(GameControlTest, TheFirstSaviourTurnsAShareOfTheArrowsIntoBombs) {
    game::SaviourCfgConfig saviour;
    saviour.id = 1;
    saviour.Star_level = 1;
    saviour.skill = 1;
    Control().SetALL_SaviourList({saviour});
    game::SaviourSkillCfgConfig skill;
    skill.id = 1;
    // The parameter is a percentage: 50 of ten arrows arms five at each use.
    skill.parameter = {50};
    Config().dicSaviourSkillCfg[1] = skill;
    BuildScene({"XL_a", "XXL_b"}, 10);
    Model().SetCur_Soldier_Count(9);
    Control().OnInitData();
    ASSERT_EQ(Control().Cur_self_Bird.size(), 10u);
    EXPECT_TRUE(Control().Use_saviour_1());
    EXPECT_EQ(Bombs(), 5);
    // The second use must take its five from arrows not yet armed. The set of addresses below
    // would hold fewer than ten if one were picked twice.
    EXPECT_TRUE(Control().Use_saviour_1());
    EXPECT_EQ(Bombs(), 10);
    std::set<game::Bird*> distinct;
    for (const auto& arrow : Control().Boom_Bird) distinct.insert(arrow.get());
    EXPECT_EQ(distinct.size(), 10u);
    for (const auto& arrow : Control().Boom_Bird) EXPECT_TRUE(arrow->simulate->Is_Use_BoomProp());
}

TEST_F(GameControlTest, ASkillOfAHundredOrMoreArmsEveryArrowAndNoSkillRowArmsNone) {
    game::SaviourCfgConfig saviour;
    saviour.id = 1;
    saviour.Star_level = 1;
    saviour.skill = 1;
    Control().SetALL_SaviourList({saviour});
    BuildScene({"XL_a", "XXL_b"}, 10);
    Control().OnInitData();
    // Without a skill row the call still reports success, so only the bomb count shows that
    // nothing was armed.
    EXPECT_TRUE(Control().Use_saviour_1());
    EXPECT_EQ(Bombs(), 0);
    game::SaviourSkillCfgConfig skill;
    skill.id = 1;
    skill.parameter = {100};
    Config().dicSaviourSkillCfg[1] = skill;
    EXPECT_TRUE(Control().Use_saviour_1());
    EXPECT_EQ(Bombs(), 10);
}

// The flag gives the direction: false uses a bomb, true adds one. The count goes 0 (refused), 1,
// 0, and the refused use sends the event too, so three calls make three refreshes.
TEST_F(GameControlTest, UsingABombWithNoneLeftFailsButStillRefreshes) {
    int refreshes = 0;
    framework::MsgDispatcher::AddEventListener(game::GameEvent::REFRESH_BOOMPROP_COUNT,
                                               [&](const framework::MsgArgs&) { ++refreshes; });
    Model().SetBoomProp_Count(0);
    EXPECT_FALSE(Control().Change_BoomProp_Count(false));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(Control().Change_BoomProp_Count(true));
    EXPECT_TRUE(Control().Change_BoomProp_Count(false));
    EXPECT_EQ(Control().Get_BoomProp_Count(), 0);
    EXPECT_EQ(refreshes, 3);
}

// Numbers below 1000 are printed unchanged. Above that the decimal is cut, not rounded: 1099 is
// 1.099 thousand and shows 1.0K, and 1250 shows 1.2K.
TEST_F(GameControlTest, ShortNumbersUseThousandsWithOneTruncatedDecimal) {
    struct Case {
        int count;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1099, "1.0K"},
                          Case{1250, "1.2K"}, Case{1500, "1.5K"}, Case{12345, "12.3K"}})
        EXPECT_EQ(GameControl::Get_K_Num(c.count), c.text) << c.count;
}

TEST_F(GameControlTest, AShopPackGrantsItsGoodsAndAnUnknownKeyGrantsNothing) {
    game::SaviourCfgConfig saviour;
    saviour.id = 2;
    Control().SetALL_SaviourList({saviour});
    game::ShopMessageConfig pack;
    pack.id = 1;
    pack.productID = "pack.gold";
    pack.coinCount = 500;
    pack.storCount = 20;
    // Each pair is a saviour id and an amount. Only saviour 2 is in the list, so its 15 fragments
    // arrive while the 99 for id 3 have no entry to go to.
    pack.debris = {{{2, 15}}, {{3, 99}}};
    pack.skill = {{{2, 3}}};
    Config().dicShopMessage[1] = pack;
    // Gold is compared with its starting value, so the test does not depend on what a new player
    // begins with.
    const int gold = Control().Gold();
    Control().GetProp_WithGameKey("nothing.like.it");
    EXPECT_EQ(Control().Gold(), gold);
    EXPECT_EQ(CountLogged("nothing.like.it"), 0);
    Control().GetProp_WithGameKey("pack.gold");
    EXPECT_EQ(Control().Gold(), gold + 500);
    EXPECT_EQ(Control().Stone(), 20);
    EXPECT_EQ(Control().ALL_SaviourList()[0].Saviour_fragment, 15);
    EXPECT_EQ(Control().ALL_SaviourList()[0].skill_count, 3);
}

TEST_F(GameControlTest, SettingTheAngleTurnsTheWaistAndTellsTheArchers) {
    std::vector<std::string> sent;
    // Each listener copies its own name, because the loop variable is gone by the time the event
    // is sent.
    for (const char* name : {game::GameEvent::CHANGEWAIST_ROTATE, game::GameEvent::CHANGEARM_FORCE})
        framework::MsgDispatcher::AddEventListener(
            name, [&sent, name](const framework::MsgArgs&) { sent.emplace_back(name); });
    Control().SetA(30.0f);
    EXPECT_FLOAT_EQ(Control().A(), 30.0f);
    // The waist takes the negated angle. ElementsAre also fixes the order: the waist event goes
    // out before the arm force event.
    EXPECT_FLOAT_EQ(Control().Waist_Rotate.y, -30.0f);
    EXPECT_THAT(sent, ElementsAre(game::GameEvent::CHANGEWAIST_ROTATE, game::GameEvent::CHANGEARM_FORCE));
}

}  // namespace
