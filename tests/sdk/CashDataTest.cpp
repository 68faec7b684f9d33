/*
 * Checks how the SDK's small records are saved and read back as JSON files in the user data
 * folder. One record belongs to the current game and takes its file name from the game's name; the
 * other is global and shared by the games of a collection. The tests change the records in memory,
 * save or load them, and then look at the file text or at the values that came back.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/AppSetting.h"
#include "framework/GamePath.h"
#include "sdk/CashDataUtility.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

using sdk::CashDataUtility;

// With the name set here the game's record lands in "QuellmoorCashData.txt". The name has to be
// set before a save or load, since it picks the file.
class CashDataFiles : public framework_tests::DataFolderFixture {
protected:
    void SetUp() override {
        DataFolderFixture::SetUp();
        framework::AppSetting::SetMineGameName("Quellmoor");
    }
    static std::string UserData() { return framework::GamePath::Instance().UserDataPath(); }
};

// The file text must match exactly, so field order counts and empty lists are written as "[]".
TEST_F(CashDataFiles, SavesEachRecordAsPlainJsonInFieldOrder) {
    auto& data = CashDataUtility::SDKCashData();
    sdk::CashData::GetGuideCashData(3, &data.StartguideCount)->count = 2;
    data.RemoveAdsState = 1;
    CashDataUtility::SaveCashData();
    CashDataUtility::SDKGlobalCashData().GameIsplayed = {"Quellmoor"};
    CashDataUtility::SDKGlobalCashData().lastGameName = "Quellmoor";
    CashDataUtility::SaveGlobalCashData();

    EXPECT_EQ(Slurp(UserData() + "QuellmoorCashData.txt"),
              R"({"StartguideCount":[{"guideId":3,"count":2}],"CompleteguideCount":[],"OnceReportKeys":[],)"
              R"("RemoveAdsState":1})");
    EXPECT_EQ(Slurp(UserData() + "GlobalCashData.txt"),
              R"({"GameIsplayed":["Quellmoor"],"lastGameName":"Quellmoor"})");
    EXPECT_TRUE(Logged("缓存SDK数据:{\"StartguideCount\""));

    // Clears the records in memory, so the values checked below can only have come from the files.
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1);
    ASSERT_EQ(CashDataUtility::SDKCashData().StartguideCount.size(), 1u);
    EXPECT_EQ(CashDataUtility::SDKCashData().StartguideCount[0].count, 2);
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, "Quellmoor");
    EXPECT_TRUE(Logged("读取SDK全局数据:{\"GameIsplayed\""));
}

TEST_F(CashDataFiles, GamesOfACollectionKeepTheirOwnRecordAndShareTheGlobalOne) {
    CashDataUtility::SDKCashData().RemoveAdsState = 1;
    CashDataUtility::SaveCashData();
    CashDataUtility::SDKGlobalCashData().lastGameName = "Quellmoor";
    CashDataUtility::SaveGlobalCashData();

    // The new name points to "OtherCashData.txt", which does not exist, while "GlobalCashData.txt"
    // stays the same for both games.
    framework::AppSetting::SetMineGameName("Other");
    CashDataUtility::Reset();
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 0) << "no file for this game yet";
    EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, "Quellmoor");
}

// Loading does not clear first: without a file the 1 set in memory stays. A file that exists but
// cannot be read is different and gives an empty record, as the next test shows.
TEST_F(CashDataFiles, AMissingFileLeavesTheRecordInMemory) {
    CashDataUtility::SDKCashData().RemoveAdsState = 1;
    CashDataUtility::LoadCashData();
    EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 1);
}

TEST_F(CashDataFiles, UnreadableTextsGiveAnEmptyRecord) {
    struct Case {
        const char* text;
        // Whether the text is also kept as a ".corrupt" file. It is for broken JSON and for a
        // field of the wrong type, but not for valid JSON that is no object, such as null or a
        // list.
        bool keptAside;
    };
    for (const Case c : {Case{"null", false}, Case{"[1,2]", false}, Case{"{\"RemoveAdsState\":", true},
                         Case{"{\"RemoveAdsState\":\"yes\"}", true}}) {
        SCOPED_TRACE(c.text);
        const std::string path = UserData() + "QuellmoorCashData.txt";
        // Removes the copy an earlier case may have left, which would make this case look kept
        // aside.
        std::filesystem::remove(path + ".corrupt");
        Put(path, c.text);
        // A nonzero start value, so that the 0 expected below shows the record was replaced.
        CashDataUtility::SDKCashData().RemoveAdsState = 1;
        CashDataUtility::LoadCashData();
        EXPECT_EQ(CashDataUtility::SDKCashData().RemoveAdsState, 0);
        EXPECT_EQ(std::filesystem::exists(path + ".corrupt"), c.keptAside);
    }
}

// The name becomes part of a path, so "../escape" would place the file outside the user data
// folder. The save is refused with a log line and no file appears there.
TEST_F(CashDataFiles, AGameNameThatIsNoPlainFileNameWritesNothing) {
    framework::AppSetting::SetMineGameName("../escape");
    CashDataUtility::SDKCashData().RemoveAdsState = 1;
    CashDataUtility::SaveCashData();
    EXPECT_TRUE(Logged("游戏名不能用作文件名，已拒绝[../escape]"));
    EXPECT_FALSE(std::filesystem::exists(UserData() + "../escapeCashData.txt"));
}

// The returned pointer leads into the list itself, so the count set through it is seen by the next
// lookup, which adds no second entry. As the list is a vector, creating another guide may move its
// entries and leave older pointers dangling.
TEST(GuideCashData, ACounterIsCreatedAtZeroOnFirstUse) {
    std::vector<sdk::GuideCashData> list;
    auto* first = sdk::CashData::GetGuideCashData(7, &list);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, 0);
    first->count = 1;
    EXPECT_EQ(sdk::CashData::GetGuideCashData(7, &list)->count, 1);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(sdk::CashData::GetGuideCashData(7, nullptr), nullptr);
}

}  // namespace
