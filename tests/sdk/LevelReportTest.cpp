/*
 * Plays levels through the reporting manager frame by frame and compares the analytics calls that
 * reach the phone with exact, ordered lists. A test starts a level, lets time pass, then sends a
 * report directly or a framework message, and LevelEvents condenses the resulting calls to short
 * texts. Two figures matter throughout: level_gaming carries the seconds since the previous step,
 * while the other events with a duration carry the level's total so far. The call log keeps
 * growing during a test, so an expected list covers everything since the start or since the last
 * ClearCallLog.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/MsgDispatcher.h"
#include "tests/sdk/ReportFixture.h"

namespace sdk_tests {
namespace {

using Texts = std::vector<std::string>;

// One level of the level mode, played through the reporting manager with frames of a quarter second.
class LevelReportTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // The mode name set here is the one the expected JSON shows as mode_name for records that
        // do not set their own.
        Mode("LevelModel");
    }
    void StartLevel(int level) {
        auto record = report->GetNewReportJsonData<sdk::game_start>(true, false);
        record->mode_level = level;
        report->NewReportGameStart(record.get(), level);
    }
    // Callers pass Record(...).get() straight into a report call. The temporary shared_ptr lives
    // until the end of that full expression, so the raw pointer is valid for the call but must not
    // be kept from there.
    template <class T>
    std::shared_ptr<T> Record(int level = 1) {
        auto record = report->GetNewReportJsonData<T>(true, false);
        record->mode_level = level;
        return record;
    }
    // A quarter second is exact in binary floating point, so whole seconds add up without
    // rounding: 65.0 seconds are 260 frames.
    void Play(double seconds) { RunSeconds(seconds, 0.25); }
    static void PauseMessage(bool pause) {
        framework::MsgDispatcher::SendMessage("GF_NewGamePause", framework::MsgDispatcher::Args(pause, 0));
    }
    // The level's own events by key, with their play time or violation text.
    static Texts LevelEvents() {
        Texts events;
        for (const auto& call : device().CallsTo("onNewEvent")) {
            const std::string& key = call.arguments.at(0);
            // Other analytics calls made during a level are dropped here, so the expected lists
            // stay limited to the level. The login_nethttperror key is let through because
            // violations are reported under it.
            if (key.rfind("game_", 0) != 0 && key != "level_gaming" && key != "login_nethttperror") continue;
            const auto json = nlohmann::json::parse(call.arguments.at(1));
            std::string text = key;
            // Both parts are optional: a game_start without a duration stays a bare key, a step
            // becomes "level_gaming 30", and a violation gets its message from login_uid.
            if (json.contains("_duration")) text += " " + std::to_string(json["_duration"].get<int>());
            if (json.contains("login_uid")) text += " " + json["login_uid"].get<std::string>();
            events.push_back(text);
        }
        return events;
    }
};

// 65 seconds split into 30 + 30 + 5. The two full steps go out while playing, the remaining 5 are
// flushed by the pause ahead of its own event, and game_pause then carries the total of 65.
TEST_F(LevelReportTest, PlayingTimeGoesOutInThirtySecondStepsAndAtThePause) {
    StartLevel(1);
    Play(65.0);
    report->NewReportGamePause(Record<sdk::game_pause>().get());
    EXPECT_EQ(LevelEvents(),
              (Texts{"game_start", "level_gaming 30", "level_gaming 30", "level_gaming 5", "game_pause 65"}));
    EXPECT_EQ(JsonOf("level_gaming").at(0),
              R"({"mode_name":"LevelModel","mode_level":1,"_duration":30,"game_name":"G"})");
}

// The clock stands still between fail and revive: 10 seconds are played, the next 5 are not
// counted, so the revive still reports 10. The 4 seconds after it form a step of their own, and
// completion reports 10 + 4 = 14.
TEST_F(LevelReportTest, FailReviveCompleteAndThePlayingTimeCarriesOnAcrossTheRevive) {
    StartLevel(2);
    Play(10.0);
    report->NewReportGameFail(Record<sdk::game_fail>(2).get(), 2);
    Play(5.0);
    report->NewReportGameRevive(Record<sdk::game_revive>(2).get());
    Play(4.0);
    report->NewReportGameComplete(Record<sdk::game_complete>(2).get(), 2);
    EXPECT_EQ(LevelEvents(), (Texts{"game_start", "level_gaming 10", "game_fail 10", "game_revive 10",
                                    "level_gaming 4", "game_complete 14"}));
    EXPECT_EQ(report->levelReport().state(), sdk::LevelReportState::LvNoStart);
}

// Pause, revive and progress come before any start, so they yield violations in place of their
// events. The revive has its own message because it is checked against a preceding fail. The
// continue after the start is refused as well, since the level is running and not paused, and the
// state stays LvRunning.
TEST_F(LevelReportTest, OutOfOrderReportsChangeNothingAndAreReportedAsViolations) {
    report->NewReportGamePause(Record<sdk::game_pause>().get());
    report->NewReportGameRevive(Record<sdk::game_revive>().get());
    report->NewReportGameProgress(Record<sdk::game_progress>().get());
    StartLevel(1);
    report->NewReportGameContinue(Record<sdk::game_continue>().get());
    EXPECT_EQ(LevelEvents(), (Texts{"login_nethttperror 上报不合规：关卡未开始LvNoStart",
                                    "login_nethttperror 上报不合规：复活必须在失败上报后面",
                                    "login_nethttperror 上报不合规：关卡未开始LvNoStart", "game_start",
                                    "login_nethttperror 上报不合规：继续上报 状态不对[LvRunning]"}));
    EXPECT_EQ(report->levelReport().state(), sdk::LevelReportState::LvRunning);
}

// A repeated message is refused like a repeated direct report: the second pause finds LvPause and
// the second resume finds LvRunning. The 20 seconds in between are spent paused, which is why
// game_continue still says 3.
TEST_F(LevelReportTest, ThePauseMessagesGoThroughTheSameChecks) {
    StartLevel(1);
    Play(3.0);
    PauseMessage(true);
    PauseMessage(true);
    Play(20.0);
    PauseMessage(false);
    PauseMessage(false);
    EXPECT_EQ(LevelEvents(), (Texts{"game_start", "level_gaming 3", "game_pause 3",
                                    "login_nethttperror 上报不合规：关卡未开始LvPause", "game_continue 3",
                                    "login_nethttperror 上报不合规：继续上报 状态不对[LvRunning]"}));
}

// Level 1 is never ended here. Its 7 open seconds must go out before the new level id is taken
// over, otherwise the step would carry mode_level 2. The new game_start comes after that step.
TEST_F(LevelReportTest, ANewStartReportsTheOldLevelsPartialStepUnderItsOwnId) {
    StartLevel(1);
    Play(7.0);
    StartLevel(2);
    const auto steps = JsonOf("level_gaming");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], R"({"mode_name":"LevelModel","mode_level":1,"_duration":7,"game_name":"G"})");
    EXPECT_EQ(report->levelReport().levelId(), 2);
    EXPECT_EQ(LevelEvents().back(), "game_start");
}

TEST_F(LevelReportTest, QuittingWhilePausedSendsNothingAndOnlyContinueResumes) {
    StartLevel(1);
    Play(2.0);
    report->NewReportGamePause(Record<sdk::game_pause>().get());
    // Clearing the log after the pause leaves just what the quit and the resume message cause.
    // Neither adds an event, not even a violation, and the state stays LvQuit until the direct
    // continue report, which resumes with the 2 seconds played before.
    device().ClearCallLog();
    report->NewReportGameQuit();
    PauseMessage(false);
    EXPECT_TRUE(LevelEvents().empty());
    EXPECT_EQ(report->levelReport().state(), sdk::LevelReportState::LvQuit);
    report->NewReportGameContinue(Record<sdk::game_continue>().get());
    EXPECT_EQ(LevelEvents(), (Texts{"game_continue 2"}));
}

TEST_F(LevelReportTest, QuittingARunningLevelPausesIt) {
    StartLevel(1);
    Play(6.0);
    report->NewReportGameQuit();
    // 40 seconds would be enough for another 30-second step, so the unchanged list shows that the
    // clock stopped with the quit.
    Play(40.0);
    EXPECT_EQ(LevelEvents(), (Texts{"game_start", "level_gaming 6", "game_pause 6"}));
}

// Focus events read the running total without flushing a step: 4 at the loss, 8 at the return, as
// the 4 seconds in the background count too. No level_gaming appears because 8 seconds stay below
// the 30-second step.
TEST_F(LevelReportTest, FocusChangesAreReportedWithoutStoppingTheClock) {
    StartLevel(1);
    Play(4.0);
    framework::MsgDispatcher::SendMessage("GF_GameFocus", framework::MsgDispatcher::Args(false));
    Play(4.0);
    framework::MsgDispatcher::SendMessage("GF_GameFocus", framework::MsgDispatcher::Args(true));
    EXPECT_EQ(LevelEvents(), (Texts{"game_start", "game_background 4", "game_foreground 8"}));
    EXPECT_TRUE(Logged("m_LvReportState=LvRunning"));
    report->NewReportGameComplete(Record<sdk::game_complete>().get(), 1);
    device().ClearCallLog();
    framework::MsgDispatcher::SendMessage("GF_GameFocus", framework::MsgDispatcher::Args(false));
    EXPECT_TRUE(LevelEvents().empty()) << "outside a level focus changes report nothing";
}

// With no level running, a skip is still sent and raises no violation, but its duration is 0. The
// mode name set on the record is kept, so the first event says "Mine". During a level the skip
// carries the 9 seconds played and ends the level.
TEST_F(LevelReportTest, ASkipReportsTheTotalOnlyWhileRunning) {
    auto idle = Record<sdk::game_skip>();
    idle->mode_name = "Mine";
    report->NewReportGameSkip(idle.get());
    StartLevel(1);
    Play(9.0);
    report->NewReportGameSkip(Record<sdk::game_skip>().get());
    const auto skips = JsonOf("game_skip");
    ASSERT_EQ(skips.size(), 2u);
    EXPECT_EQ(skips[0], R"({"mode_name":"Mine","mode_level":1,"_duration":0,"game_name":"G"})");
    EXPECT_EQ(skips[1], R"({"mode_name":"LevelModel","mode_level":1,"_duration":9,"game_name":"G"})");
    EXPECT_EQ(report->levelReport().state(), sdk::LevelReportState::LvNoStart);
}

// The exit message flushes the open 12 seconds and resets the state, but adds no pause or
// completion event.
TEST_F(LevelReportTest, TheExitMessageReportsWhatIsLeftOfTheLevel) {
    StartLevel(1);
    Play(12.0);
    framework::MsgDispatcher::SendMessage("MineGameExitLogic");
    EXPECT_EQ(LevelEvents(), (Texts{"game_start", "level_gaming 12"}));
    EXPECT_EQ(report->levelReport().state(), sdk::LevelReportState::LvNoStart);
}

TEST_F(LevelReportTest, LongFramesAddNothingToThePlayingTime) {
    StartLevel(1);
    Play(2.0);
    // The single frame of 1.5 seconds is dropped whole, not cut to a maximum: the pause reports 2
    // + 1 = 3, not 4.5.
    RunFrames(1, 1.5);
    Play(1.0);
    report->NewReportGamePause(Record<sdk::game_pause>().get());
    EXPECT_EQ(LevelEvents().back(), "game_pause 3");
}

}  // namespace
}  // namespace sdk_tests
