#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GameFrameWorkMono.h"
#include "tests/framework/BootFixture.h"

namespace {

using framework::GameFrameEntry;
using framework::GPAssetPackType;

class GameInfoConfig : public framework_tests::BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        GameFrameEntry::ResetCollectionState();
    }
    void TearDown() override {
        GameFrameEntry::ResetCollectionState();
        BootFixture::TearDown();
    }

    // The host reads the table on its first frame.
    void LoadThroughTheHost() {
        framework::GameFrameWorkMono::Init();
        RunUntil([this] { return GameFrameEntry::GameInfoTable || !failures.empty(); });
    }
};

TEST_F(GameInfoConfig, HostLoadsTheTableAndTheFirstOfTwoRowsOfOneNameWins) {
    Put(root + "/streaming/GADConfig",
        R"([{"GameIndex": 0, "GameName": "Quellmoor", "GPAssetPackType": 0, "GPAssetPackName": ""},
            {"GameIndex": 1, "GameName": "Tide", "GPAssetPackType": 3, "GPAssetPackName": "tide_pack"},
            {"GameIndex": 2, "GameName": "Tide", "GPAssetPackType": 1, "GPAssetPackName": "other"}])");
    LoadThroughTheHost();
    ASSERT_TRUE(GameFrameEntry::GameInfoTable);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(GameFrameEntry::GameInfoTable->size(), 2u);
    EXPECT_EQ(GameFrameEntry::GameInfoTable->at("Tide").GPAssetPackName, "tide_pack");
    EXPECT_EQ(GameFrameEntry::GetAssetPackType("Tide"), GPAssetPackType::Ondemand);
    EXPECT_EQ(GameFrameEntry::GetAssetPackType("Quellmoor"), GPAssetPackType::Disable);
    EXPECT_EQ(GameFrameEntry::GetAssetPackType("Unknown"), GPAssetPackType::Disable);
    EXPECT_EQ(CountLogged("多玩法信息表中有重复的GameName=[Tide]"), 1);
    EXPECT_TRUE(Logged("加载多玩法信息配置表成功[{"));
}

TEST_F(GameInfoConfig, MissingTableStopsTheBootNamingTheFile) {
    LoadThroughTheHost();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(root + "/streaming/GADConfig"), std::string::npos) << failures[0];
    EXPECT_TRUE(Logged("启动失败：多玩法信息表["));
    EXPECT_FALSE(GameFrameEntry::GameInfoTable);
    EXPECT_EQ(GameFrameEntry::GetAssetPackType("Quellmoor"), GPAssetPackType::Disable);
}

TEST_F(GameInfoConfig, DamagedTablesAreRefusedWhole) {
    for (const char* text :
         {"", "[{\"GameName\": \"A\"", "{\"GameName\": \"A\"}", "[{\"GameName\": \"A\"}, 7]",
          "[{\"GameName\": \"A\", \"GPAssetPackType\": \"Ondemand\"}]"}) {
        GameFrameEntry::GameInfoTable.reset();
        EXPECT_TRUE(GameFrameEntry::ReadGameInfoConfig(text)) << text;
        EXPECT_FALSE(GameFrameEntry::GameInfoTable) << text;
    }
    Put(root + "/streaming/GADConfig", "[{\"GameName\": ");
    LoadThroughTheHost();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("GADConfig]已损坏："), std::string::npos) << failures[0];
}

TEST_F(GameInfoConfig, RowsMayLeaveFieldsOut) {
    EXPECT_FALSE(GameFrameEntry::ReadGameInfoConfig(
        R"([{"GameName": "A"}, {"GameName": "B", "GPAssetPackType": 2}])"));
    ASSERT_TRUE(GameFrameEntry::GameInfoTable);
    EXPECT_EQ(GameFrameEntry::GetAssetPackType("A"), GPAssetPackType::Disable);
    EXPECT_EQ(GameFrameEntry::GetAssetPackType("B"), GPAssetPackType::FastFollow);
}

}  // namespace
