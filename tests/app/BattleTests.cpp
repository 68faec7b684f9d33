// Battles fought in the quellmoor executable, headless on the packaged content, from the scripts a person
// can replay with scripts/play: a win of the first level, a loss, the same run twice and a restart.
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

const std::string kScripts = std::string(QUELLMOOR_SOURCE_DIR) + "/scripts/battles/";
// The paths start from the source tree, so the tests do not depend on the folder they are run
// from.
const std::string kDebugDevice = std::string(QUELLMOOR_SOURCE_DIR) + "/content/device/debug.json";

// Each test plays one script for a fixed number of frames, then checks the order of the log
// entries, how often some of them occur, and what the save holds.
class Battle : public app_tests::HeadlessGame {
protected:
    // The fixed seed makes a battle run the same way each time, which the exact counts below rely
    // on.
    Battle() { seed = "1"; }
    // A scripted run on the debug device, whose answer keeps the game's own log on after start-up.
    std::vector<std::string> Play(const std::string& script, int frames) {
        const auto result =
            Run({"--device", kDebugDevice, "--input", script, "--frames", std::to_string(frames)});
        // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and its log still goes back to the test.
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return Entries(Log());
    }
};

TEST_F(Battle, TheFirstLevelIsWonFromTheStartButtonAndContinueLoadsTheSecond) {
    const auto log = Play(kScripts + "win-level-1.input", 2700);
    EXPECT_TRUE(InOrder(
        log,
        {"战斗布置完成：关卡[1]", "MainMenu/GamePlayUI", "玩家发射", "本局胜利，打开结算界面GameOverUI(V)",
         R"(game_complete</b></color>]--JsonProperties[{"mode_name":"None","mode_level":1)",
         "MainMenu/GameOverUI", "战斗布置完成：关卡[2]"}));
    // The battle must end once: a second result screen would mean that the end was handled twice.
    EXPECT_EQ(Count(log, "打开结算界面"), 1);
    EXPECT_EQ(Count(log, "[Error]"), 0);
    const auto saved = SavedModel();
    // Indexing a JSON value that is not an object by name throws, so the test stops here first.
    ASSERT_TRUE(saved.is_object());
    // The save holds the last level won, one below the level being laid out: 1 while the log
    // already shows level 2.
    EXPECT_EQ(saved["level"], 1);
    // The sum is 1600; an award paid twice would give 1700 and fail here.
    EXPECT_EQ(saved["gold"], 1500 + 100) << "the first level's win award";
}

TEST_F(Battle, ABattleLostShowsTheDefeatAndGoesBackToTheMainScreen) {
    const auto log = Play(kScripts + "lose-level-93.input", 3600);
    // Level 93 is laid out a second time before the main screen appears, because a loss does not
    // move the player on.
    EXPECT_TRUE(
        InOrder(log, {"战斗布置完成：关卡[93]", "MainMenu/GamePlayUI", "本局失败，打开结算界面GameOverUI(F)",
                      R"(game_fail</b></color>]--JsonProperties[{"mode_name":"None","mode_level":93)",
                      "MainMenu/GameOverUI", "战斗布置完成：关卡[93]", "MainMenu/GameMainUI"}));
    EXPECT_EQ(Count(log, "打开结算界面"), 1);
    EXPECT_EQ(Count(log, "本局胜利"), 0);
    EXPECT_EQ(SavedModel()["level"], 92) << "a loss keeps the level";
}

TEST_F(Battle, TheFirstBossLevelIsWonOnceTheBossLifeBarIsEmpty) {
    const auto log = Play(kScripts + "win-boss-level-10.input", 10500);
    // The boss must fall with its life bar at zero before the win is logged, which ties the
    // victory to the boss.
    EXPECT_TRUE(InOrder(log, {"战斗布置完成：关卡[10]，敌方城堡[Enemy_Castle_Boss_1]", "首领出场横幅",
                              "玩家发射", "首领[boss]倒下，血条[0.000000]",
                              "本局胜利，打开结算界面GameOverUI(V)", "战斗布置完成：关卡[11]"}));
    EXPECT_EQ(Count(log, "打开结算界面"), 1);
    EXPECT_EQ(SavedModel()["level"], 10);
}

TEST_F(Battle, TheFirstBossLevelIsLostToTheBossSpear) {
    const auto log = Play(kScripts + "lose-boss-level-10.input", 13500);
    EXPECT_TRUE(
        InOrder(log, {"战斗布置完成：关卡[10]，敌方城堡[Enemy_Castle_Boss_1]", "首领出场横幅",
                      "被首领的长矛击中", "本局失败，打开结算界面GameOverUI(F)", "MainMenu/GameMainUI"}));
    // A lower bound, since the test needs the spear to hit repeatedly, not an exact number of
    // times.
    EXPECT_GE(Count(log, "被首领的长矛击中"), 5) << "the spear's aimed throws kill archers";
    EXPECT_EQ(Count(log, "打开结算界面"), 1);
    EXPECT_EQ(SavedModel()["level"], 9);
}

TEST_F(Battle, TheFirstBossLevelIsWonWithAllThreeSavioursAndTheCannon) {
    const auto log = Play(kScripts + "win-boss-with-saviours-level-10.input", 6300);
    EXPECT_TRUE(InOrder(log, {"战斗布置完成：关卡[10]，敌方城堡[Enemy_Castle_Boss_1]，我方13人",
                              "首领出场横幅", "玩家发射", "首领[boss]倒下，血条[0.000000]",
                              "本局胜利，打开结算界面GameOverUI(V)", "战斗布置完成：关卡[11]"}));
    EXPECT_EQ(Count(log, "打开结算界面"), 1);
    // An exact count works because seed and script are fixed. If the saviours' arrows stopped
    // hurting the boss after the first volley, more volleys would be needed.
    EXPECT_EQ(Count(log, "玩家发射"), 5)
        << "the saviours' arrows hurt the boss in every volley, not only the first";
    const auto saved = SavedModel();
    EXPECT_EQ(saved["level"], 10);
    ASSERT_TRUE(saved["saviourList"].is_array());
    for (const auto& saviour : saved["saviourList"]) {
        EXPECT_EQ(saviour["Is_Own"], 1) << saviour["id"];
        // This script uses up the skill of saviour 1 only, so that count is 0 while the others
        // keep their 1.
        EXPECT_EQ(saviour["skill_count"], saviour["id"] == 1 ? 0 : 1)
            << saviour["id"] << ": the cannon's skill";
    }
}

TEST_F(Battle, EachOwnedSaviourSkillAndTheBombVideoAreSpentOnceAndSaved) {
    const auto log = Play(kScripts + "skills-level-26.input", 3900);
    // The rewarded video is asked for from Android before the first shot, so the extra bomb is in
    // hand during the battle.
    EXPECT_TRUE(InOrder(
        log, {"战斗布置完成：关卡[26]", "MainMenu/GamePlayUI", "调用安卓showVideoStatic", "玩家发射"}));
    const auto saved = SavedModel();
    ASSERT_TRUE(saved["saviourList"].is_array());
    for (const auto& saviour : saved["saviourList"]) {
        EXPECT_EQ(saviour["Is_Own"], 1) << saviour["id"];
        // Unlike the boss battle with saviours, this script uses the skill of each saviour, so no
        // count may be left at 1.
        EXPECT_EQ(saviour["skill_count"], 0) << saviour["id"] << ": its one use was spent";
    }
    EXPECT_EQ(saved["boomprop_Count"], 333333 + 1) << "a new player's bomb props and the video's";
}

// A frame-stepped run waits for its loads before each frame, so the same seed and script replay exactly.
TEST_F(Battle, TheSameSeedAndScriptGiveTheSameLogAndTheSameSave) {
    std::vector<std::vector<std::string>> logs;
    std::vector<nlohmann::json> saves;
    for (int run = 0; run < 2; ++run) {
        // Without this the second run would start from the level and gold that the first one
        // saved, and the logs would differ.
        std::filesystem::remove_all(DataDir());
        logs.push_back(Play(kScripts + "win-level-1.input", 2700));
        saves.push_back(SavedModel());
    }
    // Equal lengths are required first, because the loop indexes both logs by the size of the
    // first.
    ASSERT_EQ(logs[0].size(), logs[1].size());
    // Comparing entry by entry stops at the first difference and names it, where comparing whole
    // logs would print both.
    for (std::size_t i = 0; i < logs[0].size(); ++i) ASSERT_EQ(logs[0][i], logs[1][i]) << "entry " << i;
    EXPECT_EQ(saves[0], saves[1]);
}

// The restart button is at the top left of the battle screen; the dialog's restart button at the right.
TEST_F(Battle, TheRestartDialogGivesTheBattleUpAndStartsItAgain) {
    // The tap at 2.5 starts the battle, the one at 13 opens the restart dialog and the one at 14
    // confirms it.
    WriteText(folder / "restart.txt", "at 2.5 tap 360 400\nat 13 tap 50 1110\nat 14 tap 505 510\n");
    const auto log = Play(folder / "restart.txt", 1200);
    // Giving up is reported as game_fail and the same level is laid out again, yet the result
    // screen never opens.
    EXPECT_TRUE(InOrder(log, {"战斗布置完成：关卡[1]", "MainMenu/GamePlayUI", "MainMenu/GameRevertUI",
                              "game_fail", "战斗布置完成：关卡[1]", "MainMenu/GameMainUI"}));
    EXPECT_EQ(Count(log, "打开结算界面"), 0);
    EXPECT_EQ(SavedModel()["level"], 0);
}

}  // namespace
