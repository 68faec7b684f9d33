/*
 * Moves BootWatchdog past its time limits and collects the causes sent through
 * BootFailure::reported. Most tests read a clock that is a plain number advanced by hand, so half
 * a minute passes without waiting; the last one steps frames under the default clock. Errors are
 * given to the log, not to the watchdog, which still quotes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BootFailure.h"
#include "framework/BootWatchdog.h"
#include "platform/Log.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::BootWatchdog;

class BootWatchdogTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // The delegate is a member because TearDown has to remove the same one that was added
        // here.
        framework::BootFailure::reported += handler;
    }
    void TearDown() override {
        framework::BootFailure::reported -= handler;
        HeadlessWorld::TearDown();
    }

    // Declared before the watchdog, so it already has its value should the clock be read during
    // construction.
    double now = 100.0;
    BootWatchdog watchdog{[this] { return now; }};
    std::vector<std::string> failures;
    platform::Delegate<void(const std::string&)> handler{
        [this](const std::string& c) { failures.push_back(c); }};
};

TEST_F(BootWatchdogTest, ModuleStuckAfterItsErrorIsReportedOnceWithTheFirstError) {
    watchdog.Watch("VersionMondule");
    now += 5.0;
    platform::Log::Error("加载ABFileStreaming错误：file not found");
    platform::Log::Error("a later error");
    // The wait counts from the error at 105, not from Watch at 100: 0.01 s short of the limit
    // stays silent, 0.02 s more crosses it.
    now += BootWatchdog::kSecondsAfterError - 0.01;
    watchdog.Check();
    EXPECT_TRUE(failures.empty());
    now += 0.02;
    watchdog.Check();
    watchdog.Check();
    EXPECT_EQ(failures, std::vector<std::string>{
                            "模块[VersionMondule]未完成初始化：加载ABFileStreaming错误：file not found"});
    EXPECT_TRUE(Logged("启动失败：模块[VersionMondule]未完成初始化"));
}

TEST_F(BootWatchdogTest, SilentModuleIsReportedAfterTheStallLimit) {
    watchdog.Watch("AssetbundleModule");
    platform::Log::Warning("a warning is no failure");
    // 29.5 s is silent and 30.5 s is reported; the warning neither shortens the wait nor appears
    // in the cause.
    now += BootWatchdog::kStallSeconds - 0.5;
    watchdog.Check();
    EXPECT_TRUE(failures.empty());
    now += 1.0;
    watchdog.Check();
    EXPECT_EQ(failures, std::vector<std::string>{"模块[AssetbundleModule]在30秒内未完成初始化"});
}

TEST_F(BootWatchdogTest, ModuleThatCallsBackIsNeverReportedAndTheNextOneIsTimedAfresh) {
    watchdog.Watch("VersionMondule");
    platform::Log::Error("an error the module recovered from");
    watchdog.Done();
    now += BootWatchdog::kStallSeconds * 2;
    watchdog.Check();
    platform::Log::Error("an error while nothing is watched");
    watchdog.Watch("ResourcesModule");
    now += BootWatchdog::kSecondsAfterError * 2;
    watchdog.Check();
    EXPECT_TRUE(failures.empty());
}

// A headless run steps frames far faster than real time: the default watchdog counts those frames, so a start
// stuck for 30 s of the run is reported within the run, in much less wall-clock time.
TEST_F(BootWatchdogTest, DefaultClockIsTheRunsOwnTime) {
    BootWatchdog runClock;
    runClock.Watch("AssetbundleModule");
    // 290 frames of 0.1 s make 29 s, still under the limit. The second loop may go on to 31 s,
    // which leaves room for rounding in the summed steps.
    for (int frame = 0; frame < 29 * 10; ++frame) {
        RunFrames(1, 0.1);
        runClock.Check();
    }
    EXPECT_TRUE(failures.empty());
    for (int frame = 0; frame < 2 * 10 && failures.empty(); ++frame) {
        RunFrames(1, 0.1);
        runClock.Check();
    }
    EXPECT_EQ(failures, std::vector<std::string>{"模块[AssetbundleModule]在30秒内未完成初始化"});
}

}  // namespace
