/*
 * Follows the play time of the game and of its current mode by advancing frames, and checks what
 * the two timers report at a start, after thirty seconds, at a pause, at a change of mode and at
 * the exit. Seconds not yet reported go out when a timer is paused or stopped, so the order of the
 * events around a change matters. The current game name and mode live in AppSetting, where the
 * reports and the tests share them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/MsgDispatcher.h"
#include "tests/sdk/ReportFixture.h"

namespace sdk_tests {
namespace {

using Calls = std::vector<std::string>;

class ReportModesTest : public ReportTest {
protected:
    // The frames are short on purpose: the timers ignore frames longer than one second, so one
    // large step would count nothing.
    void Play(double seconds) { RunSeconds(seconds, 0.25); }
};

TEST_F(ReportModesTest, TheGameStartTellsTheGamesPlayedAndTheOneBefore) {
    report->StartMineGame();
    EXPECT_EQ(Events(), (Calls{"onEventOnlyOnce(playpeople|G|1)",
                               R"(onNewEventOnlyOnce(start_first|{"game_total":1,"game_name":"G"}))",
                               R"(onNewEvent(start|{"game_name":"G"}))"}));
    // The second game is a new name, so game_total becomes 2, and the name saved at the first
    // start goes out as game_name_last. The file must then hold both names and the new last one.
    framework::AppSetting::SetMineGameName("H");
    device().ClearCallLog();
    report->StartMineGame();
    EXPECT_EQ(JsonOf("start").at(0), R"({"game_name_last":"G","game_name":"H"})");
    EXPECT_EQ(device().CallsTo("onNewEventOnlyOnce").at(0).arguments.at(1),
              R"({"game_total":2,"game_name":"H"})");
    EXPECT_EQ(Slurp(sdk::CashDataUtility::GlobalCashDataPath()),
              R"({"GameIsplayed":["G","H"],"lastGameName":"H"})");
}

// Of 31 seconds one full step of 30 is reported and the last second waits. The keyed event carries
// milliseconds, the record seconds.
TEST_F(ReportModesTest, TheGamesPlayTimeGoesOutInBothStyles) {
    report->StartMineGame();
    device().ClearCallLog();
    Play(31.0);
    EXPECT_EQ(Events(), (Calls{"onEventDuration(playtime|G|30000)",
                               R"(onNewEvent(gaming|{"_duration":30,"game_name":"G"}))"}));
    EXPECT_TRUE(
        Logged("调用代理层ReportGameTimes:key[<color=orange><b>playtime</b></color>]--ms[30000]--label[G]"));
}

// Ten seconds are less than a step, so nothing is sent until the change. The old timer has to be
// stopped before the mode name is replaced, otherwise these seconds would be counted for PVPModel.
TEST_F(ReportModesTest, SwitchingModesReportsTheOldModesPartialStepUnderItsName) {
    report->StartGameModel("LevelModel");
    EXPECT_EQ(Events(), (Calls{"onEventOnlyOnce(playpeople_G|LevelModel|1)",
                               R"(onNewEvent(mode_start|{"mode_name":"LevelModel","game_name":"G"}))"}));
    EXPECT_FALSE(Logged("离开模式["));
    Play(10.0);
    device().ClearCallLog();
    report->StartGameModel(framework::MineGameModel::PVPModel);
    EXPECT_EQ(
        Events(),
        (Calls{R"(onNewEvent(mode_gaming|{"mode_name":"LevelModel","_duration":10,"game_name":"G"}))",
               "onEventDuration(playtime_G|LevelModel|10000)", "onEventOnlyOnce(playpeople_G|PVPModel|1)",
               R"(onNewEvent(mode_start|{"mode_name":"PVPModel","game_name":"G"}))"}));
    EXPECT_TRUE(Logged("离开模式[LevelModel]"));
    EXPECT_TRUE(Logged("开始模式[PVPModel]"));
    EXPECT_EQ(framework::AppSetting::mineGameModel, framework::MineGameModel::PVPModel);
}

// A name may be an enumerator or a number. Boss is neither, so it becomes 4 and is logged as no
// normal mode, while the name itself is kept exactly as passed.
TEST_F(ReportModesTest, ModeNamesAreReadAsTheEnumerationReadsThem) {
    struct Case {
        const char* name;
        int value;
    };
    for (const Case c : {Case{"7", 7}, Case{"Boss", 4}, Case{"InterminableModel", 2}, Case{"2", 2}}) {
        SCOPED_TRACE(c.name);
        report->StartGameModel(c.name);
        EXPECT_EQ(static_cast<int>(framework::AppSetting::mineGameModel), c.value);
        EXPECT_EQ(framework::AppSetting::mineGameModelName, c.name);
    }
    EXPECT_TRUE(Logged("不属于正常模式：[Boss]"));
    // An empty name is refused before anything changes, so the mode from the last round of the
    // loop stays.
    report->StartGameModel("");
    EXPECT_TRUE(Logged("切换模式失败，模式名称为空字符串"));
    EXPECT_EQ(framework::AppSetting::mineGameModelName, "2");
}

// The pause reports the 5 seconds played so far, and the 40 seconds while paused count nothing. At
// the exit only the 3 seconds since resuming are left, not 8 or 43.
TEST_F(ReportModesTest, ThePauseMessageHoldsBothTimersAndTheExitStopsThem) {
    report->StartMineGame();
    report->StartGameModel("LevelModel");
    Play(5.0);
    device().ClearCallLog();
    framework::MsgDispatcher::SendMessage("GF_NewGamePause", framework::MsgDispatcher::Args(true, 0));
    EXPECT_EQ(JsonOf("gaming").at(0), R"({"_duration":5,"game_name":"G"})");
    EXPECT_EQ(JsonOf("mode_gaming").at(0), R"({"mode_name":"LevelModel","_duration":5,"game_name":"G"})");
    Play(40.0);
    framework::MsgDispatcher::SendMessage("GF_NewGamePause", framework::MsgDispatcher::Args(false, 0));
    Play(3.0);
    device().ClearCallLog();
    framework::MsgDispatcher::SendMessage("MineGameExitLogic");
    EXPECT_EQ(JsonOf("gaming").at(0), R"({"_duration":3,"game_name":"G"})");
    EXPECT_FALSE(report->gameTimer()->IsStart());
    EXPECT_FALSE(report->modeTimer()->IsStart());
}

// Only one such timer may exist. The same mode again and a different mode are refused with
// different messages, and stopping the first makes room for PVPModel, so the second message stays
// at one.
TEST_F(ReportModesTest, APerModeTimerOfTheTimeModuleIsUnique) {
    report->AddGmaeModeTimer("LevelModel");
    report->AddGmaeModeTimer("LevelModel");
    report->AddGmaeModeTimer("PVPModel");
    EXPECT_TRUE(Logged("已存在当前模式[LevelModel]的计时器"));
    EXPECT_TRUE(Logged("模式计时器必须唯一，请先停掉之前的模式计时器"));
    report->StopGameModeTimer("LevelModel");
    report->AddGmaeModeTimer("PVPModel");
    EXPECT_EQ(CountLogged("模式计时器必须唯一"), 1);
    report->StopGameModeTimer("PVPModel");
}

}  // namespace
}  // namespace sdk_tests
