/*
 * Exercises the log's delivery of lines to subscribers, to a file and to the console. A threaded
 * subscriber runs at once on the thread that writes, while any other runs only on the marked main
 * thread, so lines from workers wait in a queue until that thread drains it. The fixture marks the
 * test's thread as the main one and empties the queue before subscribing anything. Log state is
 * global, so teardown has to undo subscriptions, file and console setting for the next test.
 */
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace platform_tests {
namespace {

using platform::Log;
using platform::LogType;

class LogTest : public ::testing::Test {
protected:
    // Draining comes before any subscription, so lines left over from earlier work cannot reach
    // this test's handlers and upset their counts.
    void SetUp() override {
        Log::SetConsole(false);
        Log::MarkMainThread();
        Log::DrainMainThread();
    }
    // Handlers capture locals of the test body by reference, and those are gone by now, so each
    // must be unsubscribed before anything else logs. CloseFile also runs for tests that opened no
    // file.
    void TearDown() override {
        for (int id : subscriptions) Log::Unsubscribe(id);
        Log::CloseFile();
        Log::SetConsole(true);
    }
    // Remembers the id for TearDown, so a test using this need not unsubscribe, even when a failed
    // assertion ends it early.
    int Subscribe(Log::Handler handler, bool threaded) {
        subscriptions.push_back(Log::Subscribe(std::move(handler), threaded));
        return subscriptions.back();
    }
    std::vector<int> subscriptions;
};

struct Line {
    std::string message;
    LogType type;
    // The thread the handler ran on, which need not be the one that wrote the line.
    std::thread::id thread;
};

TEST_F(LogTest, MainThreadSubscribersSeeOtherThreadsLinesOnlyWhenTheMainThreadDrains) {
    std::mutex mutex;
    std::vector<Line> threaded;
    // Needs no mutex, unlike the vector above: its handler runs only on the main thread, which
    // also reads it.
    std::vector<Line> main;
    Subscribe(
        [&](const std::string& m, const std::string&, LogType t) {
            std::lock_guard lock(mutex);
            threaded.push_back({m, t, std::this_thread::get_id()});
        },
        true);
    Subscribe(
        [&](const std::string& m, const std::string&, LogType t) {
            main.push_back({m, t, std::this_thread::get_id()});
        },
        false);

    Log::Warning("on main");
    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        Log::Error("on worker");
    });
    // The join makes it sound to read the worker's id and the threaded lines below without the
    // lock.
    thread.join();
    ASSERT_EQ(threaded.size(), 2u);
    EXPECT_EQ(threaded[1].message, "on worker");
    EXPECT_EQ(threaded[1].thread, worker) << "threaded subscribers run on the writing thread";
    // The warning was written on the main thread and arrived without a drain; the worker's error
    // is still queued.
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].type, LogType::Warning);

    Log::DrainMainThread();
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[1].message, "on worker");
    EXPECT_EQ(main[1].type, LogType::Error);
    EXPECT_EQ(main[1].thread, std::this_thread::get_id());
}

TEST_F(LogTest, ManyThreadsLogWithoutLosingLines) {
    std::atomic<int> seen{0};
    // The handler runs on eight threads at once, so the counter must be atomic. Eight threads with
    // 200 lines each make 1600.
    Subscribe([&](const std::string&, const std::string&, LogType) { ++seen; }, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) Log::Info("line " + std::to_string(i));
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(seen.load(), 1600);
    Log::DrainMainThread();
}

TEST_F(LogTest, AfterUnsubscribeReturnsAThreadedHandlerIsNeverCalledAgain) {
    std::atomic<bool> unsubscribed{false};
    std::atomic<bool> calledAfter{false};
    std::atomic<int> calls{0};
    // Subscribes directly rather than through the fixture, because the test itself decides when
    // the subscription ends.
    const int id = Log::Subscribe(
        [&](const std::string&, const std::string&, LogType) {
            ++calls;
            // Yielding between the count and the check widens the window in which a call still
            // running after Unsubscribe returned would be noticed.
            std::this_thread::yield();
            if (unsubscribed) calledAfter = true;
        },
        true);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        while (!stop) Log::Info("busy");
    });
    while (calls < 50) std::this_thread::yield();
    // The writer is still logging here, so a call may be in progress; Unsubscribe must not return
    // until that call has ended.
    Log::Unsubscribe(id);
    unsubscribed = true;
    // Gives the writer time to log more lines, any of which would expose a late call.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    stop = true;
    writer.join();
    Log::DrainMainThread();
    EXPECT_FALSE(calledAfter);
}

TEST_F(LogTest, AHandlerMayUnsubscribeItselfAndLog) {
    int calls = 0;
    // Declared before subscribing because the handler captures it by reference and needs the id
    // assigned afterwards.
    int id = 0;
    id = Log::Subscribe(
        [&](const std::string& m, const std::string&, LogType) {
            ++calls;
            // Unsubscribing inside the handler must not wait for the handler's own call to finish,
            // which would deadlock. The nested line and "second" then find no subscriber, so the
            // count stays at 1.
            Log::Unsubscribe(id);
            if (m == "first") Log::Info("from inside");
        },
        true);
    Log::Info("first");
    Log::Info("second");
    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, TheFileSinkNamesTheLevel) {
    // The process id keeps test runs going on at the same time from sharing one file.
    const auto path =
        std::filesystem::temp_directory_path() / ("quellmoor-log-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::SetFile(path.string()));
    Log::Info("hello");
    Log::Warning("careful");
    Log::Write(LogType::Assert, "broken promise");
    Log::Exception("thrown");
    Log::CloseFile();
    Log::Info("not in the file");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Log] hello\n[Warning] careful\n[Assert] broken promise\n[Exception] thrown\n");
    std::filesystem::remove(path);
    // A file that cannot be opened is reported by the return value, not by an exception.
    EXPECT_FALSE(Log::SetFile("/nonexistent-folder/x/log.txt"));
}

// Captured output is no terminal: the lines come plain (colour on a terminal is the executable's tests').
TEST_F(LogTest, TheConsoleWritesWarningsAndErrorsPlainToARedirectedStandardError) {
    // The fixture switched the console off, so it has to be on before the lines are written and
    // off again once they are captured.
    Log::SetConsole(true);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    Log::SetConsole(false);
    EXPECT_EQ(out, "plain\n");
    EXPECT_EQ(err, "careful\nbroken\n");
}

// The names are C strings, so their characters are compared, not their pointers.
TEST(LogTypeNames, NameEachLevel) {
    EXPECT_STREQ(Log::TypeName(LogType::Log), "Log");
    EXPECT_STREQ(Log::TypeName(LogType::Warning), "Warning");
    EXPECT_STREQ(Log::TypeName(LogType::Error), "Error");
    EXPECT_STREQ(Log::TypeName(LogType::Assert), "Assert");
    EXPECT_STREQ(Log::TypeName(LogType::Exception), "Exception");
}

}  // namespace
}  // namespace platform_tests
