/*
 * Runs coroutine tasks against a simulated frame loop and checks when they resume, what they
 * return and where their exceptions go. A task runs at once to its first wait, and RunFrames then
 * moves it on. Small coroutines that finish, wait or throw after a given number of frames are the
 * building blocks. An exception counts as observed when an awaiting coroutine receives it;
 * otherwise it is logged once the failed task has no owner.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Task.h"
#include "platform/Time.h"
#include "tests/support/HeadlessWorld.h"

namespace platform_tests {
namespace {

using platform::NextFrame;
using platform::Routine;
using platform::Task;
using platform::Time;
using platform::WaitForSeconds;
using ::testing::ElementsAre;

class Tasks : public testing_support::HeadlessWorld {};

// An awaitable that a test finishes by hand: setting done lets the waiting task go on in a later
// frame.
struct Operation {
    bool done = false;
    bool isDone() const { return done; }
};

Task<int> Immediate(int value) {
    co_return value;
}

// With 0 frames it never suspends and is finished when the call returns.
Task<int> AfterFrames(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    co_return value;
}

// The exception does not leave the call, even with 0 frames; it is kept in the task for whoever
// awaits it.
Task<int> Failing(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    throw std::runtime_error("task failed");
}

TEST_F(Tasks, ATaskRunsAtOnceUpToItsFirstWait) {
    Task<int> ready = Immediate(7);
    EXPECT_TRUE(ready.isDone());
    EXPECT_EQ(ready.Result(), 7);

    Task<std::unique_ptr<int>> moveOnly = []() -> Task<std::unique_ptr<int>> {
        co_return std::make_unique<int>(3);
    }();
    EXPECT_EQ(*moveOnly.Result(), 3) << "a result that cannot be copied is moved out";

    Task<int> later = AfterFrames(2, 9);
    EXPECT_FALSE(later.isDone());
    // Asking for a result too early throws instead of waiting, since waiting here would stop the
    // very frames the task needs.
    EXPECT_THROW(later.Result(), std::logic_error);
    RunFrames(1);
    EXPECT_FALSE(later.isDone());
    RunFrames(1);
    ASSERT_TRUE(later.isDone());
    EXPECT_EQ(later.Result(), 9);
}

// The three waits follow different clocks: scaled time, real time and the end of the current
// frame.
TEST_F(Tasks, FrameWaitsFollowTheClock) {
    auto timed = []() -> Task<int> {
        co_await WaitForSeconds{0.5f};
        co_await platform::WaitForSecondsRealtime{0.25f};
        co_await platform::EndOfFrame{};
        co_return Time::frameCount();
    };
    Time::SetTimeScale(0.0f);
    Task<int> task = timed();
    RunFrames(10, 0.1);
    EXPECT_FALSE(task.isDone()) << "scaled waits are frozen";
    Time::SetTimeScale(1.0f);
    RunFrames(10, 0.1);
    ASSERT_TRUE(task.isDone());
    // Five frames of 0.1 s bring 10 to 15. The 0.25 s then need three frames, as two give only 0.2
    // s, and the end of frame 18 adds none.
    EXPECT_EQ(task.Result(), 18);  // 0.5 s from frame 10, then 0.25 s real time, then that frame's end
}

// The first wait ends in frame 1, the finished task costs no frame, and the failing one throws in
// frame 2, hence "@2". The 5 is 2 + 3.
TEST_F(Tasks, ATaskAwaitsOtherTasksAndReceivesTheirResultsAndErrors) {
    auto outer = []() -> Task<std::string> {
        int a = co_await AfterFrames(1, 2);
        int b = co_await Immediate(3);
        std::string error;
        try {
            co_await Failing(1);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        co_return std::to_string(a + b) + " " + error + " @" + std::to_string(Time::frameCount());
    };
    Task<std::string> task = outer();
    RunFrames(3);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.Result(), "5 task failed @2");
    EXPECT_FALSE(Logged("Unobserved")) << "an awaited exception is observed";
}

TEST_F(Tasks, ATaskAwaitsRoutinesAndCompletables) {
    auto counting = [](int* steps) -> Routine {
        for (int i = 0; i < 3; ++i) {
            ++*steps;
            co_await NextFrame{};
        }
    };
    auto work = [](Routine routine, Operation* operation, int* steps) -> Task<int> {
        co_await std::move(routine);
        const int afterRoutine = Time::frameCount();
        // This lambda is a temporary that is gone before its coroutine resumes. The counter
        // therefore comes in as a parameter, which the coroutine keeps, and not as a capture,
        // which would dangle.
        auto handle = [](int* s) -> Routine {
            co_await NextFrame{};
            ++*s;
        }(steps)
                                        .Start(nullptr);
        co_await handle;
        co_await *operation;
        // Packs two frame numbers into one result: 3 and 9 give 309, which the checks split again
        // with / 100 and % 100.
        co_return afterRoutine * 100 + Time::frameCount();
    };
    int steps = 0;
    Operation operation;
    Task<int> task = work(counting(&steps), &operation, &steps);
    RunFrames(8);
    // Three steps come from the awaited routine and one from the started one. Only the operation
    // holds the task up after that.
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(task.isDone());
    operation.done = true;
    RunFrames(1);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.Result() / 100, 3) << "a task resumes in the frame the routine it awaits ends";
    EXPECT_EQ(task.Result() % 100, 9);
}

TEST_F(Tasks, ARoutineCanAwaitATask) {
    int got = 0;
    auto polling = [](int* out) -> Routine {
        Task<int> task = AfterFrames(2, 5);
        co_await task;
        *out = task.Result();
    };
    polling(&got).Start(nullptr);
    // Two frames are enough for the inner task; the others leave room for the routine to resume.
    RunFrames(4);
    EXPECT_EQ(got, 5);
}

TEST_F(Tasks, EveryAwaiterOfATaskGetsItsResult) {
    auto shared = [](Task<std::string>* loading, std::vector<std::string>* got, std::string who) -> Task<> {
        // Awaiting the task through a reference leaves its result in place, so several awaiters
        // and the later Result() call can all read it.
        got->push_back(who + ":" + co_await *loading);
    };
    auto load = []() -> Task<std::string> {
        co_await NextFrame{};
        co_return std::string(1000, 'x').substr(0, 4);
    };
    Task<std::string> loading = load();
    std::vector<std::string> got;
    Task<> first = shared(&loading, &got, "first");
    Task<> second = shared(&loading, &got, "second");
    RunFrames(1);
    // The task is finished by now, so this one gets its result without another frame. The list
    // also shows that the first two resumed in the order they began to wait.
    Task<> late = shared(&loading, &got, "late");
    EXPECT_THAT(got, ElementsAre("first:xxxx", "second:xxxx", "late:xxxx"));
    EXPECT_EQ(loading.Result(), "xxxx");
    EXPECT_TRUE(first.isDone() && second.isDone() && late.isDone());
}

TEST_F(Tasks, AnExceptionInAFireAndForgetTaskIsLogged) {
    // The returned task is dropped at once and has already failed, so the message appears without
    // any frame.
    Failing(0);
    EXPECT_TRUE(Logged("Unobserved exception in task: task failed"));
    // Otherwise the message of the first task would satisfy the checks on the second.
    logLines.clear();

    // Dropped while still waiting, the task runs on without an owner and logs only when it throws,
    // in frame 2.
    Failing(2);
    RunFrames(1);
    EXPECT_FALSE(Logged("task failed"));
    RunFrames(1);
    EXPECT_TRUE(Logged("Unobserved exception in task: task failed"));
}

TEST_F(Tasks, AKeptTaskLogsItsUnobservedExceptionWhenDropped) {
    auto kept = std::make_unique<Task<int>>(Failing(1));
    RunFrames(2);
    // The task failed in frame 1, but its owner could still look at the exception, so nothing is
    // logged until the owner lets go of it.
    EXPECT_TRUE(kept->isDone());
    EXPECT_FALSE(Logged("task failed"));
    kept.reset();
    EXPECT_TRUE(Logged("Unobserved exception in task: task failed"));
}

// The stage shows how far the coroutine got. Its second wait is far longer than the test runs.
Task<> Staged(int* stage) {
    *stage = 1;
    co_await NextFrame{};
    *stage = 2;
    co_await WaitForSeconds{100.0f};
    *stage = 3;
}

TEST_F(Tasks, VoidTasksChainAndResetDropsWaitingChains) {
    auto outer = [](int* stage) -> Task<> {
        co_await Staged(stage);
        *stage = 4;
    };
    int stage = 0;
    Task<> task = outer(&stage);
    EXPECT_EQ(stage, 1);
    RunFrames(1);
    EXPECT_EQ(stage, 2);
    platform::World::Reset();  // drops the waiting chain; the sanitizer build checks nothing leaks
    // The chain is gone, so neither stage 3 nor stage 4 can be reached. The task object itself
    // stays valid and simply never becomes done.
    RunFrames(3);
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(task.isDone());
}

TEST_F(Tasks, TasksResumeOnTheMainThread) {
    auto onWorker = std::make_shared<Operation>();
    auto waiting = [](std::shared_ptr<Operation> op) -> Task<std::thread::id> {
        co_await op;
        co_return std::this_thread::get_id();
    };
    Task<std::thread::id> task = waiting(onWorker);
    // The join makes the worker's write visible before the next frame reads the flag, so a plain
    // bool is enough. The task resumes inside RunFrames, on the thread that called it.
    std::thread([onWorker] { onWorker->done = true; }).join();
    RunFrames(1);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

}  // namespace
}  // namespace platform_tests
