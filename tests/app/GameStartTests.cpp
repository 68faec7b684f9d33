// The game coming up in the quellmoor executable, headless on the packaged content: its log, the battle it
// builds, an upgrade bought on the main screen and a second run that finds it.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/HeadlessGame.h"
#include "tests/app/LogEntries.h"
#include "tests/support/TempFolder.h"

namespace {

using app_tests::Count;
using app_tests::Entries;
using app_tests::InOrder;
using testing_support::WriteText;

class GameStart : public app_tests::HeadlessGame {};

TEST_F(GameStart, TheGameComesUpInOrderAndBuildsTheFirstLevelUnderTheMainScreen) {
    const auto result = Run({"--frames", "150"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto log = Entries(Log());
    EXPECT_TRUE(InOrder(
        log, {"进入到小游戏场景:Quellmoor", "模块注册完成", "模块Initialize完成", "OpenLoadingUI",
              "LoadingUIOpen", "ConfigLoadOver", "开始游戏", "预加载完成", "显示主UI",
              "当前场景 Quellmoor_Scene", "战斗布置完成：关卡[1]，敌方城堡[Enemy_Castle_1]，我方10人"}));
    EXPECT_EQ(Count(log, "[Error]"), 0);
    EXPECT_EQ(Count(log, "战斗布置完成"), 1);
}

// The ARMY card sits at the bottom left of the main screen; a new player's 1500 gold buys the next archer.
TEST_F(GameStart, AnUpgradeBoughtWithGoldIsSavedAndTheNextRunBuildsTheBattleWithIt) {
    WriteText(folder / "buy.txt", "at 2.0 tap 140 180\n");
    const auto first = Run({"--frames", "180", "--input", folder / "buy.txt"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto saved = SavedModel();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["Cur_Soldier_Count"], 10);
    EXPECT_LT(saved["gold"].get<int>(), 1500);
    const int gold = saved["gold"];

    const auto second = Run({"--frames", "150"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto log = Entries(Log());
    EXPECT_EQ(Count(log, "战斗布置完成：关卡[1]，敌方城堡[Enemy_Castle_1]，我方11人"), 1);
    saved = SavedModel();
    EXPECT_EQ(saved["gold"], gold);
    EXPECT_EQ(saved["level"], 0);
}

// A frame-stepped run waits for its loads before each frame, so two runs with one seed write the same log.
TEST_F(GameStart, TheSameSeedGivesTheSameLogAndTheSameSave) {
    WriteText(folder / "buy.txt", "at 2.0 tap 140 180\n");
    std::vector<std::vector<std::string>> logs;
    std::vector<nlohmann::json> saves;
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(std::string(folder / "data"));
        ASSERT_EQ(Run({"--frames", "180", "--input", folder / "buy.txt"}).exitCode, 0);
        logs.push_back(Entries(Log()));
        saves.push_back(SavedModel());
    }
    ASSERT_EQ(logs[0].size(), logs[1].size());
    for (std::size_t i = 0; i < logs[0].size(); ++i) ASSERT_EQ(logs[0][i], logs[1][i]) << "entry " << i;
    EXPECT_EQ(saves[0], saves[1]);
}

}  // namespace
