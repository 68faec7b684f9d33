/*
 * Drives TimeModule by hand and checks its clock, its timers and their response to focus and pause
 * messages. The fixture moves a fake wall clock and the engine together, then calls Update, so
 * that a test states its timing as a number of frames. Countdowns, deadlines and periodic handlers
 * follow the wall clock, while loop and engine timers add up frame time and stop without focus.
 * Tests can also advance the wall clock alone, or send messages between frames. The last test
 * needs a fresh process and does without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "platform/DateTime.h"
#include "platform/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::GameFrameEntry;
using framework::GlobalEventType;
using framework::MsgDispatcher;
using framework::TimeModule;
using platform::DateTime;

// 2024-01-01 08:00 local is 1,704,067,200 seconds after the clock's base date.
constexpr double kStartMs = 1704067200000.0;

// The module on a hand-driven wall clock: each frame moves the clock and the engine by the same step.
class TimeModuleTest : public testing_support::HeadlessWorld {
protected:
    // The order matters: modules left from an earlier test are shut down first, and the clock is
    // replaced before the module initialises, so that it starts at the fixed time.
    void SetUp() override {
        HeadlessWorld::SetUp();
        GameFrameEntry::Shutdown();
        DateTime::SetNowSource([this] { return now; });
        time = &GameFrameEntry::GetModule<TimeModule>();
        GameFrameEntry::Initialize(*time, nullptr);
        time->Start();
        Focus(true);
    }
    // The clock source captures this fixture, so it has to be removed before the fixture is
    // destroyed. Modules go first, while the clock they read still works.
    void TearDown() override {
        Focus(true);
        GameFrameEntry::Shutdown();
        DateTime::SetNowSource({});
        HeadlessWorld::TearDown();
    }

    // The wall clock and the engine move before Update, so the module sees both at the end of the
    // step. The default step of 0.25 s is exact in binary, which lets tests hit whole seconds
    // without rounding.
    void Frame(double dt = 0.25) {
        now = now.AddSeconds(dt);
        RunFrames(1, dt);
        time->Update(platform::Time::deltaTime(), platform::Time::unscaledDeltaTime());
    }
    void Frames(int count, double dt = 0.25) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Time in the background: the wall clock runs on, no frame is drawn.
    void Away(double seconds) { now = now.AddSeconds(seconds); }
    static void Focus(bool focus) {
        MsgDispatcher::SendMessage(GlobalEventType::GameFocus, MsgDispatcher::Args(focus));
    }
    // Reaches the module synchronously through the dispatcher, without a frame: tests check
    // reports right after calling it.
    static void Pause(bool paused) {
        MsgDispatcher::SendMessage(GlobalEventType::NewGamePause,
                                   MsgDispatcher::Args(paused, std::string("AppPause")));
    }

    DateTime now{2024, 1, 1, 8, 0, 0};
    TimeModule* time = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimeModuleTest, TheClockCountsFromTheBaseDateAndFollowsTheServer) {
    EXPECT_DOUBLE_EQ(time->GetNowTime(), kStartMs);
    EXPECT_EQ(time->GetNowTimeLong(), 1704067200);
    EXPECT_EQ(time->GetNowTimeInt(), 1704067200);
    // From 08:00 it is 16 h to the coming midnight and 40 h to the one after it.
    EXPECT_EQ(TimeModule::GetToDayZeroTime(), 1704067200 + 16 * 3600);
    EXPECT_EQ(TimeModule::GetNextDayTwoTime(), 1704067200 + 40 * 3600);

    // The server time is given in seconds, GetNowTime answers in milliseconds. The module keeps
    // the difference to the local clock, so 1.5 s later it reads 1500 ms more.
    time->SetServerTime(2000000000.0);
    Away(1.5);
    EXPECT_DOUBLE_EQ(time->GetNowTime(), 2000000001500.0);
    EXPECT_EQ(time->GetNowTimeLong(), 1704067201);  // without the offset
    // Passing the local time as the server time brings the difference back to zero.
    time->SetServerTime((now - TimeModule::BaseDate()) / 1000.0);
    EXPECT_DOUBLE_EQ(time->GetNowTime(), kStartMs + 1500.0);

    // The base moves to local midnight of that day, so at 08:00:01.5 the count is 8 hours and 1
    // second.
    TimeModule::SetStartTime(2024, 1, 1);
    EXPECT_EQ(time->GetNowTimeLong(), 8 * 3600 + 1);
    GameFrameEntry::Initialize(*time, nullptr);  // Init goes back to the base date
    EXPECT_EQ(time->GetNowTimeLong(), 1704067201);
}

TEST_F(TimeModuleTest, ACountDownReportsWholeSecondsLeftAndCompletesOnce) {
    std::vector<int> left;
    int completedId = 0;
    // Remaining time is cut to whole seconds. The handler runs at 0.25, 1.25 and 2.25 s with 2.75,
    // 1.75 and 0.75 s left, hence 2, 1, 0; the next call would come at 3.25 s, after completion.
    const int id = time->SetCountDown(
        3, [&](int done) { completedId = done; }, [&](int, int remaining) { left.push_back(remaining); });
    Frames(11);  // 2.75 s
    EXPECT_EQ(completedId, 0);
    Frame();  // 3.0 s: complete, and the every-second handler of that frame is gone with it
    Frames(8);
    EXPECT_EQ(completedId, id);
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
}

TEST_F(TimeModuleTest, CountDownsFollowTheWallClockWhileTheGameIsAway) {
    int completed = 0;
    time->SetCountDownByMillisecond(500, [&](int) { ++completed; });
    // Losing focus does not hold a countdown: the one update after 10 s away finds it overdue and
    // completes it a single time.
    Focus(false);
    Away(10);
    Frame();
    EXPECT_EQ(completed, 1);
}

TEST_F(TimeModuleTest, AVeryLongCountDownNeitherWrapsNorCompletesEarly) {
    std::vector<int> left;
    bool completed = false;
    // 3,000,000 s are 3,000,000,000 ms, more than a 32-bit int holds (2,147,483,647), so the end
    // must be kept in a wider type. After 0.25 s, 2999999.75 s are left and reported as 2999999.
    time->SetCountDown(
        3000000, [&](int) { completed = true; }, [&](int, int remaining) { left.push_back(remaining); });
    Frame();
    EXPECT_FALSE(completed);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], 2999999);
}

TEST_F(TimeModuleTest, DeadlinesAreAbsoluteTimes) {
    std::vector<std::string> done;
    // The inner lambda copies what and refers to done: it runs long after note has returned, while
    // done lives until the end of the test.
    auto note = [&](const char* what) { return [&done, what](int) { done.push_back(what); }; };
    time->SetDeadLine(1704067201, note("seconds"));
    time->SetDeadLineMs(kStartMs + 500.0, note("ms"));
    // Surrounding blanks and thousands separators are accepted and the fraction counts: this
    // deadline falls 1.75 s after the start, on the seventh frame.
    time->SetDeadLineStr(" 1,704,067,201.75 ", note("text"));
    EXPECT_THROW(time->SetDeadLineStr("soon", note("bad")), std::invalid_argument);
    Frames(2);
    EXPECT_EQ(done, (std::vector<std::string>{"ms"}));
    Frames(2);
    EXPECT_EQ(done, (std::vector<std::string>{"ms", "seconds"}));
    Frames(2);
    EXPECT_EQ(done, (std::vector<std::string>{"ms", "seconds"}));
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"ms", "seconds", "text"}));
}

TEST_F(TimeModuleTest, IdsComeFromOneCounterAndAMissingHandlerRegistersNothing) {
    EXPECT_EQ(time->SetCountDown(1, nullptr), -1);
    EXPECT_EQ(time->SetEverySecond(nullptr, 1), -1);
    // Gets id 1, so the two refused calls before it used up no id.
    EXPECT_EQ(time->AddLoopTimer(
                  1, [](int) {}, true, true),
              1);
    EXPECT_EQ(time->SetCountDown(1, [](int) {}), 2);
    // An engine timer is the exception: without a completion handler it is still registered and
    // takes an id.
    EXPECT_EQ(time->AddEngineTimer(1.0f, true, nullptr), 3);
    EXPECT_EQ(time->SetEveryMilliSecond([](int, int) {}, 5), 4);
}

TEST_F(TimeModuleTest, ACompletionHandlerMayRemoveAndAddTimers) {
    std::vector<std::string> done;
    int second = 0;
    // Both countdowns fall due in the same frame. The first handler removes the second before its
    // turn, so that one must not run, and the countdown it adds waits for the next update even
    // with a length of 0. The id in second is captured by reference because it is assigned only
    // afterwards.
    time->SetCountDownByMillisecond(100, [&](int) {
        done.push_back("first");
        time->RemoveTime(second);
        time->SetCountDownByMillisecond(0, [&](int) { done.push_back("added"); });
    });
    second = time->SetCountDownByMillisecond(100, [&](int) { done.push_back("second"); });
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "added"}));
}

TEST_F(TimeModuleTest, PeriodicHandlersRunByTheirUnit) {
    std::vector<int> seconds, minutes;
    int ms = 0;
    time->SetEverySecond([&](int, int remaining) { seconds.push_back(remaining); }, 2);
    time->SetEveryMinute([&](int, int remaining) { minutes.push_back(remaining); }, 1);
    time->SetEveryMilliSecond([&](int, int) { ++ms; }, 500);
    // The second and millisecond ticks start at 0, so the first update sees a huge gap and calls both.
    Frame();
    EXPECT_EQ(seconds, (std::vector<int>{0}));
    EXPECT_EQ(ms, 1);
    Frames(4);  // 1.25 s: one second gathered of two
    EXPECT_EQ(seconds, (std::vector<int>{0}));
    Frames(4);  // 2.25 s
    EXPECT_EQ(seconds, (std::vector<int>{0, 0}));
    // The 500 ms handler ran at 0.25, 0.75, 1.25, 1.75 and 2.25 s. Handlers without an end receive
    // 0 as their remaining time.
    EXPECT_EQ(ms, 5);
    // The minute handler did not join the immediate first call; it needs a real minute to pass.
    Away(60);
    Frame();
    EXPECT_EQ(minutes, (std::vector<int>{0}));
}

TEST_F(TimeModuleTest, RemoveTimeStopsAPeriodicHandlerAtOnce) {
    int calls = 0;
    const int id = time->SetEverySecond([&](int, int) { ++calls; }, 1);
    // The calls come at 0.25 s, the immediate first one, and at 1.25 s.
    Frames(5);
    EXPECT_EQ(calls, 2);
    time->RemoveTime(id);
    time->RemoveTime(999);  // unknown ids are ignored
    Frames(8);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimeModuleTest, ClockDrivenKindsRunOnThroughFocusLossPauseAndLongFrames) {
    std::vector<std::string> calls;
    time->SetEverySecond([&](int, int) { calls.push_back("second"); }, 1);
    time->SetEveryMilliSecond([&](int, int) { calls.push_back("ms"); }, 1000);
    time->SetEveryMinute([&](int, int) { calls.push_back("minute"); }, 1);
    time->SetCountDown(61, [&](int) { calls.push_back("countdown"); });
    time->SetDeadLineMs(kStartMs + 61000.0, [&](int) { calls.push_back("deadline"); });
    Frame();  // the first update calls the second and millisecond handlers at once
    calls.clear();
    Focus(false);
    Pause(true);
    Away(59);
    // The clock now stands at 0.25 + 59 + 1.5 = 60.75 s: past the minute, short of the 61 s of the
    // countdown and the deadline. The second handler runs once, as the seconds missed while away
    // are not made up.
    Frame(1.5);  // the first frame back: 60.25 s since the start
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "ms", "minute"}));
    // At 61.75 s the countdown and the deadline complete, and they do so ahead of the periodic
    // handlers of the same update.
    Frame(1.0);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"second", "ms", "minute", "countdown", "deadline", "second", "ms"}));
}

TEST_F(TimeModuleTest, FrameTimeTimersIgnoreThePauseMessage) {
    int seconds = 0;
    time->AddEngineEverySecondTimer(false, [&] { ++seconds; });
    // Four frames make exactly 1 s, which is counted in full although the pause message arrived
    // first.
    Pause(true);
    Frames(4);
    EXPECT_EQ(seconds, 1);
}

// Follows two 1 s timers that differ in their last argument: one counts scaled time, the other
// unscaled.
TEST_F(TimeModuleTest, LoopTimersStepReportAndStandStillWithoutFocus) {
    std::vector<int> scaled, unscaled;
    time->AddLoopTimer(
        1, true, [&](int s) { scaled.push_back(s); }, true, true);
    const int realId = time->AddLoopTimer(
        1, true, [&](int s) { unscaled.push_back(s); }, true, false);
    Frames(5);  // joins and counts from the first update: 1.25 s
    EXPECT_EQ(scaled, (std::vector<int>{1}));
    EXPECT_EQ(unscaled, (std::vector<int>{1}));

    // Frames drawn without focus add nothing: the value stays at the 1.25 s counted so far, read
    // as 1.
    Focus(false);
    Frames(8);
    EXPECT_EQ(time->GetLoopTimerValue(realId), 1);
    Focus(true);

    Frame(1.5);  // back from the background: the unscaled timer ignores it, the scaled one adds a capped step
    EXPECT_EQ(time->GetLoopTimerValue(realId), 1);
    // The scaled timer has 1.25 + 0.33 + 0.5 = 2.08 s and reports its second step; the unscaled
    // one has 1.75 s and does not.
    Frames(2);
    EXPECT_EQ(unscaled, (std::vector<int>{1}));
    EXPECT_EQ(scaled, (std::vector<int>{1, 1}));

    // The parts counted in the open step are 0.08 s and 0.75 s, and both are reported as 0 whole
    // seconds. Ending the pause reports nothing.
    Pause(true);  // both report their partial step and start it again
    EXPECT_EQ(scaled, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(unscaled, (std::vector<int>{1, 0}));
    Pause(false);
    EXPECT_EQ(unscaled.size(), 2u);
}

TEST_F(TimeModuleTest, ALoopTimerWithoutGamePauseIgnoresThePauseAndReportsTheNominalStep) {
    std::vector<int> reports;
    // Leaves out the flag that the timers of the previous test set to true, so the pause message
    // causes no report. The one report carries the step length of 30.
    time->AddLoopTimer(
        30, [&](int s) { reports.push_back(s); }, true, true);
    Frames(121, 0.25);  // 30 s after joining
    Pause(true);
    EXPECT_EQ(reports, (std::vector<int>{30}));
}

TEST_F(TimeModuleTest, LoopTimerControlsAndTheirWarnings) {
    std::vector<int> reports;
    const int id = time->AddLoopTimer(
        10, [](int) {}, true, true);
    // The log counts 0 timers because a new one waits for the next update before it joins.
    EXPECT_TRUE(Logged("当前循环计时器个数：0"));
    Frames(11);  // 2.5 s after joining
    // A handler given to the pause or removal call receives the whole seconds counted: 2 here, and
    // 0 after the reset below.
    time->PauseLoopTimer(id, [&](int s) { reports.push_back(s); });
    Frames(8);
    EXPECT_EQ(time->GetLoopTimerValue(id), 2);
    time->PlayLoopTimer(id);
    Frames(4);
    EXPECT_EQ(time->GetLoopTimerValue(id), 3);
    time->ResetLoopTimer(id, true);
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);

    time->RemoveLoopTimer(id, [&](int s) { reports.push_back(s); });
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);  // still there until the next update
    Frame();
    EXPECT_EQ(reports, (std::vector<int>{2, 0}));
    // From here the list is compared as a whole, so the calls below must log one line each, in
    // this order, and nothing else. An unknown id makes GetLoopTimerValue answer 0.
    logLines.clear();
    time->PauseLoopTimer(id);
    time->PlayLoopTimer(id);
    time->ResetLoopTimer(id, false);
    EXPECT_EQ(time->GetLoopTimerValue(id), 0);
    time->RemoveLoopTimer(id);
    // Removal waits for an update, so this frame has to run before the log is compared.
    Frame();
    const std::string n = std::to_string(id);
    EXPECT_EQ(logLines, (std::vector<std::string>{"PauseLoopTimer，未找到对应ID[" + n + "]的数据类",
                                                  "PlayLoopTimer错误，未找到对应ID[" + n + "]的数据类",
                                                  "ResetLoopTimer，未找到对应ID[" + n + "]的数据类",
                                                  "GetLoopTimerValue，未找到对应ID[" + n + "]的数据类",
                                                  "RemoveLoopTimer，未找到对应ID[" + n + "]的数据类"}));
}

TEST_F(TimeModuleTest, ALoopTimerRemovedBeforeItJoinedStartsAnyway) {
    int reports = 0;
    const int id = time->AddLoopTimer(
        1, [&](int) { ++reports; }, true, true);
    // Removal looks among the joined timers; one still waiting is not found, gets a warning and
    // then starts as usual.
    time->RemoveLoopTimer(id);
    Frames(5);
    EXPECT_TRUE(Logged("RemoveLoopTimer，未找到对应ID[" + std::to_string(id) + "]的数据类"));
    EXPECT_EQ(reports, 1);
}

TEST_F(TimeModuleTest, AnEngineTimerWithEverySecondCallsBothAndThenGoes) {
    int everySecond = 0, completed = 0;
    std::vector<float> progress;
    // The last handler is the every-second companion: it fires at 1, 2 and 3 s, then ends with the
    // timer at 3.5 s. Progress arrives once a frame, hence 14 entries.
    time->AddEngineTimer(
        3.5f, false, [&] { ++completed; }, [&](float elapsed) { progress.push_back(elapsed); },
        [&] { ++everySecond; });
    Frames(14);  // 3.5 s: a new timer joins and counts from the first update
    EXPECT_EQ(everySecond, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(progress.back(), 3.5f);
    Frames(12);
    EXPECT_EQ(everySecond, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progress.size(), 14u);
}

TEST_F(TimeModuleTest, EngineTimersStandStillWithoutFocusAndSkipLongUnscaledFrames) {
    struct Case {
        bool useTimeScale;
        float expected;  // seconds counted
    };
    // 1.25 s, then 2 s unfocused, one 2 s frame, 0.5 s: the scaled timer counts the capped long frame.
    for (const Case c : {Case{false, 1.75f}, Case{true, 1.75f + 1.0f / 3.0f}}) {
        float elapsed = 0.0f;
        const int id = time->AddEngineTimer(100.0f, c.useTimeScale, nullptr, [&](float e) { elapsed = e; });
        Frames(5);
        Focus(false);
        Frames(8);
        Focus(true);
        // The unscaled timer skips this long frame entirely, leaving 1.25 + 0.5 s. The scaled one
        // adds the frame's delta, which the engine caps at 1/3 s.
        Frame(2.0);
        Frames(2);
        EXPECT_NEAR(elapsed, c.expected, 1e-4f) << c.useTimeScale;
        // The progress handler refers to elapsed, which ends with this round, so the timer must be
        // gone before the next round runs frames.
        time->RemoveEngineTimer(id);
    }
}

TEST_F(TimeModuleTest, LoopingEngineTimersFireOncePerFrameEvenAfterALongFrame) {
    int seconds = 0, minutes = 0;
    time->AddEngineEverySecondTimer(true, [&] { ++seconds; });
    time->AddEngineEveryMinuteTimer(false, [&] { ++minutes; });
    platform::Time::SetTimeScale(8.0f);  // 2.67 s of scaled time in one frame
    // The frame is capped at 1/3 s and scaled by 8. One second of the 2.67 is paid out now; 1.67
    // stays over, and the next frame raises it to 1.92 and fires again.
    Frame(0.34);
    platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(seconds, 1);
    Frame();
    EXPECT_EQ(seconds, 2);  // the excess fires on the next frames
    Frames(240);
    EXPECT_EQ(minutes, 1);
}

TEST_F(TimeModuleTest, RemoveEngineTimerTakesTheTimerAndItsEverySecondCompanion) {
    int everySecond = 0, completed = 0;
    const int id = time->AddEngineTimer(
        2.0f, true, [&] { ++completed; }, nullptr, [&] { ++everySecond; });
    time->RemoveEngineTimer(id);  // not joined yet: the removal misses and the timer starts
    Frames(5);
    EXPECT_EQ(everySecond, 1);
    time->RemoveEngineTimer(id);
    // Without the removal these 2 s would take the timer to 3.25 s, past both its completion and
    // further whole seconds.
    Frames(8);
    EXPECT_EQ(everySecond, 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(TimeModuleTest, ShutdownDropsEveryTimerAndStopsListening) {
    int fired = 0;
    time->SetEverySecond([&](int, int) { ++fired; }, 1);
    time->AddLoopTimer(
        1, true, [&](int) { ++fired; }, true, true);
    time->AddEngineEverySecondTimer(true, [&] { ++fired; });
    // Lets the waiting timers join, so that Shutdown has running ones to drop. The immediate first
    // call of the second handler is then cleared from the count.
    Frame();
    fired = 0;
    time->Shutdown();
    EXPECT_FALSE(time->IsInited);
    // With the listeners still in place this message would make the loop timer report its partial
    // step.
    Pause(true);
    Frames(8);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(MsgDispatcher::HasEventListener(GlobalEventType::GameFocus));
}

// The first server time is remembered for the life of the process, so this runs in a process of its own.
TEST(TimeModuleFreshProcess, TheFirstServerTimeMakesTheNextUpdateDispatchEverySecond) {
    // The threadsafe style starts the test program anew for the child instead of continuing in a
    // forked copy, so the child has no server time remembered from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's memory is invisible to the parent, so the result travels as the exit code: 0 for
    // exactly two calls, one from the first update and one after the first server time. The clock
    // is not replaced here, so the updates rely on running within one second.
    EXPECT_EXIT(
        {
            auto& time = GameFrameEntry::GetModule<TimeModule>();
            GameFrameEntry::Initialize(time, nullptr);
            int calls = 0;
            time.SetEverySecond([&](int, int) { ++calls; }, 0);
            time.Update(0.1f, 0.1f);  // dispatches: the tick starts at 0
            time.Update(0.1f, 0.1f);  // within the second: nothing
            time.SetServerTime(time.GetNowTime() / 1000.0);
            time.Update(0.1f, 0.1f);  // the first server time resets the tick
            time.SetServerTime(time.GetNowTime() / 1000.0);
            time.Update(0.1f, 0.1f);  // a later one does not
            std::exit(calls == 2 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
