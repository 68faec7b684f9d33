/*
 * Checks the player's record: its first values, its way to the encrypted file and back, and how
 * old, damaged or downloaded data is taken in. SetUp fills the saviour table before Start makes
 * the models, because the record completes its saviour list from that table. WriteSave places a
 * chosen text for the next Start to read, and Restart saves and loads again. SavedJson looks at
 * the stored text rather than the model, which shows when a change is really written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/DataManagerPool.h"
#include "framework/EncryptedFileStore.h"
#include "framework/GamePath.h"
#include "game/ConfigMgr.h"
#include "game/GameModel.h"
#include "tests/game/GameFixture.h"

namespace {

using framework::DataManagerPool;
using game::GameModel;
using json = nlohmann::json;
using testing::ElementsAre;

class GameModelTest : public game_tests::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (int id = 1; id <= 3; ++id) AddSaviour(id);
    }

    // HP is 100 times the id, so a test can tell from the value which row a saviour came from. A
    // second call with the same id keeps the first row.
    void AddSaviour(int id) {
        game::SaviourCfgConfig row;
        row.id = id;
        row.Name = "Saviour " + std::to_string(id);
        row.Normal_level = 1;
        row.Star_level = 1;
        row.HP = 100 * id;
        row.skill = id;
        Config().dicSaviourCfg.emplace(id, row);
    }
    // The data managers of the game, made as the game's start-up makes them.
    GameModel& Start() {
        DataManagerPool::Instance().OnInit();
        return *DataManagerPool::Instance().GetModel<GameModel>();
    }
    // Saves, lets the models go and makes them again from their files.
    GameModel& Restart() {
        // The release saves and destroys the models, so references from an earlier Start are dead
        // afterwards. Use the one returned here.
        DataManagerPool::Instance().OnRelease();
        return Start();
    }
    static std::string SavePath() {
        return framework::GamePath::Instance().MineGameDataPath() + "GameModel.txt";
    }
    static void WriteSave(const std::string& text) {
        // Uses the key under which the model reads its save. Call it before Start, or after a
        // release, since a release writes the model's own record over it.
        framework::EncryptedFileStore::SaveLocalDataFile("GameModel", text, true);
    }
    // Parses what is stored, not what is in memory. It throws when nothing has been saved yet,
    // because an empty text is not JSON.
    static json SavedJson(GameModel& model) { return json::parse(model.ReadLocalData()); }
    static std::vector<int> SaviourIds(GameModel& model) {
        std::vector<int> ids;
        for (const auto& saviour : model.SaviourList()) ids.push_back(saviour.id);
        return ids;
    }
};

TEST_F(GameModelTest, AFirstStartGivesTheNewPlayerValuesAndEverySaviourOfTheTable) {
    auto& model = Start();
    EXPECT_EQ(model.DataKey(), "GameModel");
    EXPECT_EQ(model.Gold(), 1500);
    EXPECT_EQ(model.Cur_Soldier_Count(), 9);
    // No FortressCountList is set here, so the stored value is returned as it is.
    EXPECT_EQ(model.Cur_Max_Soldier_Count(), 11);
    EXPECT_EQ(model.Fortress_Level(), 1);
    EXPECT_EQ(model.Cur_Soldier_Level(), 0);
    EXPECT_EQ(model.Level(), 0);
    EXPECT_EQ(model.Show_Level(), 0);
    EXPECT_EQ(model.Stone(), 0);
    EXPECT_EQ(model.BoomProp_Count(), 333333);
    EXPECT_EQ(model.Shop_ADS_Count(), 0);
    EXPECT_EQ(model.Shop_ADS_Day(), 0);
    EXPECT_THAT(SaviourIds(model), ElementsAre(1, 2, 3));
    EXPECT_EQ(model.SaviourList()[1].HP, 200);
}

TEST_F(GameModelTest, ThePlayersSaviourUpgradesLeaveTheTableAsItIs) {
    auto& model = Start();
    // The list holds copies of the rows, so a change to a player's saviour must not show up in the
    // shared table.
    model.SaviourList()[0].Normal_level = 4;
    model.SaviourList()[0].Is_Own = 1;
    EXPECT_EQ(Config().dicSaviourCfg.at(1).Normal_level, 1);
    EXPECT_EQ(Config().dicSaviourCfg.at(1).Is_Own, 0);
}

TEST_F(GameModelTest, ProgressSurvivesASaveAndARestart) {
    auto& model = Start();
    model.SetGold(4321);
    model.SetStone(12);
    model.SetLevel(17);
    model.SetShow_Level(40);
    model.SetBoomProp_Count(2);
    model.SetShop_ADS_Count(3);
    model.SetShop_ADS_Day(29);
    model.SaviourList()[2].Saviour_fragment = 25;
    // These setters do not all save by themselves, so the values rely on the save made by the
    // release.
    auto& again = Restart();
    EXPECT_EQ(again.Gold(), 4321);
    EXPECT_EQ(again.Stone(), 12);
    EXPECT_EQ(again.Level(), 17);
    EXPECT_EQ(again.Show_Level(), 40);
    EXPECT_EQ(again.BoomProp_Count(), 2);
    EXPECT_EQ(again.Shop_ADS_Count(), 3);
    EXPECT_EQ(again.Shop_ADS_Day(), 29);
    EXPECT_EQ(again.SaviourList()[2].Saviour_fragment, 25);
    EXPECT_EQ(again.SaviourList()[2].Name, "Saviour 3");
}

TEST_F(GameModelTest, AnOldSaveKeepsItsValuesTakesNewPlayerValuesForMissingFieldsAndGainsNewSaviours) {
    WriteSave(R"({"gold": 77, "level": 12, "saviourList": [{"id": 2, "Is_Own": 1, "Normal_level": 5}]})");
    auto& model = Start();
    EXPECT_EQ(model.Gold(), 77);
    EXPECT_EQ(model.Level(), 12);
    EXPECT_EQ(model.Cur_Soldier_Count(), 9);
    EXPECT_EQ(model.BoomProp_Count(), 333333);
    // Saved saviours keep their place at the front and the table's missing ones follow in table
    // order, so a save with only 2 gives 2, 1, 3.
    ASSERT_THAT(SaviourIds(model), ElementsAre(2, 1, 3));
    EXPECT_EQ(model.SaviourList()[0].Normal_level, 5);
    EXPECT_EQ(model.SaviourList()[0].Is_Own, 1);
    EXPECT_EQ(model.SaviourList()[1].Name, "Saviour 1");
    EXPECT_EQ(model.SaviourList()[2].HP, 300);
}

TEST_F(GameModelTest, ASaveWithoutASaviourListTakesTheWholeTableAndAnEmptyListStaysEmpty) {
    WriteSave(R"({"gold": 5})");
    EXPECT_THAT(SaviourIds(Start()), ElementsAre(1, 2, 3));
    // Released before the next text is written, as the release saves the current record to the
    // same file.
    DataManagerPool::Instance().OnRelease();
    WriteSave(R"({"gold": 5, "saviourList": null})");
    EXPECT_THAT(SaviourIds(Start()), ElementsAre(1, 2, 3));
    DataManagerPool::Instance().OnRelease();
    // A missing or null list takes the whole table, but a list that is present and empty gains
    // nothing.
    WriteSave(R"({"gold": 5, "saviourList": []})");
    EXPECT_TRUE(Start().SaviourList().empty());
}

TEST_F(GameModelTest, ADamagedSaveIsKeptAsideAndThePlayerStartsAfresh) {
    // Four kinds of damage: text that is cut off, a field of the wrong type, an array in place of
    // the record, and a wrong type inside a saviour.
    const std::string damaged[] = {R"({"gold": 900, "level": )", R"({"gold": "much"})", "[1, 2]",
                                   R"({"saviourList": [{"id": "one"}]})"};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // Removes the copy from the round before, so the existence check speaks for this text
        // alone.
        std::filesystem::remove(SavePath() + ".corrupt");
        WriteSave(text);
        logLines.clear();
        auto& model = Start();
        EXPECT_TRUE(Logged("存档[GameModel]无法读取"));
        EXPECT_EQ(model.Gold(), 1500);
        EXPECT_THAT(SaviourIds(model), ElementsAre(1, 2, 3));
        ASSERT_TRUE(std::filesystem::exists(SavePath() + ".corrupt"));
        // Loading copies the damaged file and leaves the original in place. The two are compared
        // before SaveData, which overwrites the original with the fresh record.
        EXPECT_EQ(Slurp(SavePath() + ".corrupt"), Slurp(SavePath()));
        DataManagerPool::Instance().SaveData();
        EXPECT_EQ(SavedJson(model)["gold"], 1500);
        DataManagerPool::Instance().OnRelease();
    }
}

TEST_F(GameModelTest, TheLevelCounterWrapsFrom104BackTo90WhenRead) {
    // 103 is the last value kept. From 104 on the result is 90 however far the counter has run, so
    // 150 gives 90 too.
    const std::pair<int, int> cases[] = {{0, 0}, {89, 89}, {103, 103}, {104, 90}, {150, 90}};
    auto& model = Start();
    for (const auto& [stored, read] : cases) {
        model.SetLevel(stored);
        EXPECT_EQ(model.data->level, stored);
        EXPECT_EQ(model.Level(), read) << stored;
        // The setter stores the number unchanged, and reading it is what writes the wrapped value
        // back.
        EXPECT_EQ(model.data->level, read) << stored;
    }
}

TEST_F(GameModelTest, TheCastleCapacityIsThePlacesOfTheShownStagesMinusOne) {
    auto& model = Start();
    // Level 2 shows stages 0 to 2, so the capacity is 4 + 6 + 12 - 1 = 21. Level 0 shows only the
    // first, 4 - 1 = 3.
    model.FortressCountList = [] { return std::vector<std::int32_t>{4, 6, 12, 16}; };
    model.SetFortress_Level(2);
    EXPECT_EQ(model.Cur_Max_Soldier_Count(), 21);
    EXPECT_EQ(SavedJson(model)["Cur_Max_Soldier_Count"], 21);
    // Once the stages are known their sum wins over a value set by hand.
    model.SetCur_Max_Soldier_Count(50);
    EXPECT_EQ(model.Cur_Max_Soldier_Count(), 21);
    model.SetFortress_Level(0);
    EXPECT_EQ(model.Cur_Max_Soldier_Count(), 3);
    model.SetCur_Soldier_Count(3);
    EXPECT_EQ(SavedJson(model)["Cur_Soldier_Count"], 3);
}

TEST_F(GameModelTest, ACastleLevelBeyondTheScenesStagesCountsOnlyTheStagesThatExist) {
    auto& model = Start();
    // Level 3 would need four stages and there are two, so 4 + 6 - 1 = 9. The shortfall is logged
    // and the saved level stays 3.
    model.FortressCountList = [] { return std::vector<std::int32_t>{4, 6}; };
    model.SetFortress_Level(3);
    EXPECT_EQ(model.Cur_Max_Soldier_Count(), 9);
    EXPECT_TRUE(Logged("城堡等级3超出场景的城堡层数2"));
    EXPECT_EQ(SavedJson(model)["Fortress_Level"], 3);
}

TEST_F(GameModelTest, OnlyTheUpgradesSaveAtOnce) {
    auto& model = Start();
    model.FortressCountList = [] { return std::vector<std::int32_t>{4, 6, 12, 16}; };
    model.SetGold(1);
    model.SetStone(2);
    model.SetLevel(3);
    model.SetBoomProp_Count(4);
    // Still empty, as the four setters above change only the memory.
    EXPECT_EQ(model.ReadLocalData(), "");
    // An upgrade writes the whole record, so the gold set earlier is saved with it.
    model.SetCur_Soldier_Level(6);
    const json saved = SavedJson(model);
    EXPECT_EQ(saved["Cur_Soldier_Level"], 6);
    EXPECT_EQ(saved["gold"], 1);
    EXPECT_EQ(saved["saviourList"].size(), 3u);
}

TEST_F(GameModelTest, WritingTheSaviourListReplacesIt) {
    auto& model = Start();
    game::SaviourCfgConfig only;
    only.id = 7;
    model.SetSaviourList({only});
    auto& again = Restart();
    // The written list replaces the old one, and loading then adds the table's saviours that it
    // lacks behind id 7.
    EXPECT_THAT(SaviourIds(again), ElementsAre(7, 1, 2, 3));
}

// The data server's copy replaces the player's record, so the next save keeps the downloaded progress.
TEST_F(GameModelTest, ProgressDownloadedFromTheDataServerIsTakenOverAndSaved) {
    auto& model = Start();
    model.SetGold(10);
    DataManagerPool::Instance().OnServerData("GameModel",
                                             R"({"gold": 999, "level": 30, "saviourList": [{"id": 2}]})");
    EXPECT_EQ(model.Gold(), 999);
    EXPECT_EQ(model.Level(), 30);
    // A downloaded list is completed from the table in the same way as one read from the file.
    EXPECT_THAT(SaviourIds(model), ElementsAre(2, 1, 3));
    DataManagerPool::Instance().SaveData();
    EXPECT_EQ(SavedJson(model)["gold"], 999);
    EXPECT_EQ(Restart().Gold(), 999);
}

TEST_F(GameModelTest, ADownloadThatCannotBeReadLeavesTheRecordAsItIs) {
    auto& model = Start();
    model.SetGold(10);
    // An empty text, a cut-off one and a wrong type. The gold of 10 differs from the new player's
    // 1500, so falling back to a fresh record would be noticed.
    for (const char* text : {"", R"({"gold": )", R"({"gold": "much"})"}) {
        SCOPED_TRACE(text);
        model.UpdateDataCallBack(text);
        EXPECT_EQ(model.Gold(), 10);
        EXPECT_THAT(SaviourIds(model), ElementsAre(1, 2, 3));
    }
    EXPECT_TRUE(Logged("存档[GameModel]无法读取"));
}

}  // namespace
