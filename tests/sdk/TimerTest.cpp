/*
 * Advances a report timer frame by frame and records each callback as a pair of step and total
 * seconds. The timer calls back after thirty seconds of play and, when it is paused or stopped,
 * for the whole seconds left over.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/World.h"
#include "sdk/Timer.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using Steps = std::vector<std::pair<int, int>>;

// Frames of real time, with the timer advanced after each one as its owner does.
class ReportTimer : public testing_support::HeadlessWorld {
protected:
    // The small tolerance keeps rounding in the sum of frame times from adding one frame too many.
    void Play(double seconds, double frame = 0.25) {
        for (double played = 0.0; played + 1e-9 < seconds; played += frame) Frame(frame);
    }
    void Frame(double seconds) {
        // The world moves first, because the timer takes the length of the frame from it.
        platform::World::Get().Step(seconds);
        timer.Update();
    }

    Steps steps;
    sdk::Timer timer{[this](int step, int total) { steps.emplace_back(step, total); }};
};

// 95 seconds are three full steps and 5 left over. The pause reports those 5, and after it the
// total continues from 95 to 125.
TEST_F(ReportTimer, ReportsEveryThirtySecondsAndThePartialStepAtAPause) {
    timer.Start();
    Play(95.0);
    EXPECT_EQ(steps, (Steps{{30, 30}, {30, 60}, {30, 90}}));
    timer.Pause();
    EXPECT_EQ(steps.back(), std::make_pair(5, 95));
    Play(10.0);
    EXPECT_EQ(steps.size(), 4u) << "a paused timer counts nothing";
    timer.Continue();
    Play(30.0);
    EXPECT_EQ(steps.back(), std::make_pair(30, 125));
}

// The frame of 1.5 seconds is ignored, but one of exactly 1 second counts, so 29 more complete the
// step.
TEST_F(ReportTimer, FramesLongerThanOneSecondCountNothing) {
    timer.Start();
    Frame(1.5);
    Frame(1.0);
    EXPECT_EQ(timer.TotalTime(), 1);
    Play(29.0, 1.0);
    EXPECT_EQ(steps, (Steps{{30, 30}}));
}

TEST_F(ReportTimer, FractionsBeyondTheWholeSecondsAreDropped) {
    timer.Start();
    Play(29.75);
    Frame(0.95);  // the step reaches 30.7 s
    ASSERT_EQ(steps, (Steps{{30, 30}}));
    Play(0.5);
    timer.Pause();  // 0.5 s, not 1.2 s: nothing carried over
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_TRUE(Logged("上报：计时器步长为0，不触发回调"));
}

// The 12 seconds go out once. Stopping also resets the total, so a later pause or stop has nothing
// to report.
TEST_F(ReportTimer, StopReportsWhatIsLeftAndForgetsTheTotal) {
    timer.Start();
    Play(12.0);
    timer.Stop();
    EXPECT_EQ(steps, (Steps{{12, 12}}));
    EXPECT_FALSE(timer.IsStart());
    EXPECT_EQ(timer.TotalTime(), 0);
    Play(40.0);
    timer.Pause();
    timer.Stop();
    EXPECT_EQ(steps.size(), 1u) << "a stopped timer neither counts nor reports";
}

}  // namespace
