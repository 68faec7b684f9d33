/*
 * Checks the log viewer's data without drawing it. Engine log lines from any thread wait in a
 * queue until the window's frame step moves them into the message list, which feeds the collapsed
 * rows, the filtered list, the counters, the samples and the memory figures. Many tests skip the
 * queue with AddLog, while those about threads and limits go through platform::Log. A switch set
 * directly as a field reaches messages already held once calculateCurrentLog runs. Preferences are
 * read when the window is set up and written at Shutdown.
 */
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/debugger/ReporterFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::PlayerPrefs;
using reportertest::_LogType;
using reportertest::ReporterWindow;

class ReporterWindowTest : public reportertest::ReporterFixture<testing_support::HeadlessWorld> {
protected:
    // Keeps the list's order, so that expectations check order and content together.
    std::vector<std::string> Texts(const std::vector<ReporterWindow::LogPtr>& list) const {
        std::vector<std::string> texts;
        for (const auto& log : list) texts.push_back(*log->condition);
        return texts;
    }
};

TEST_F(ReporterWindowTest, LinesFromSeveralThreadsArriveOnceInOrderPerThreadOnlyAfterTheDrain) {
    // The window captures from its set-up on, so it has to exist before the threads start.
    ReporterWindow& reporter = MakeWindow();
    constexpr int kThreads = 4;
    constexpr int kLines = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // Each text names its thread and its number, such as "2:17", because lines of
            // different threads may arrive mixed.
            for (int n = 0; n < kLines; ++n)
                platform::Log::Write(platform::LogType::Warning, std::to_string(t) + ":" + std::to_string(n),
                                     "stack " + std::to_string(t));
        });
    // The main thread drains while the threads log: nothing may be lost or doubled between two passes.
    for (int pass = 0; pass < 20; ++pass) Update();
    for (auto& thread : threads) thread.join();
    // A line held both in the queue and in the list would push the sum above 1000.
    EXPECT_LE(reporter.logs().size() + reporter.queuedLogs(), static_cast<std::size_t>(kThreads * kLines));
    // No writer is left, so a single pass must now empty the queue.
    Update();
    EXPECT_EQ(reporter.queuedLogs(), 0u);

    // A thread not met yet starts at 0, the number of its first line.
    std::map<int, int> next;
    for (const auto& log : reporter.logs()) {
        const std::string& text = *log->condition;
        const int thread = std::stoi(text.substr(0, text.find(':')));
        const int line = std::stoi(text.substr(text.find(':') + 1));
        // "2:17" passes only while next[2] is 17, which then becomes 18. A lost, doubled or
        // swapped line breaks the chain.
        EXPECT_EQ(line, next[thread]) << text;
        next[thread] = line + 1;
        EXPECT_EQ(*log->stacktrace, "stack " + std::to_string(thread));
        EXPECT_EQ(log->logType, _LogType::Warning);
    }
    // Catches lines missing at a thread's end, which the chain above cannot notice.
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kLines) << "thread " << t;
    EXPECT_EQ(reporter.numOfLogsWarning, kThreads * kLines);
}

TEST_F(ReporterWindowTest, AWorkerLineShowsOnlyAfterTheNextUpdate) {
    ReporterWindow& reporter = MakeWindow();
    // Joined at once, so the line has certainly been written before the checks; it is still only
    // queued.
    std::thread([] { platform::Log::Error("from a worker"); }).join();
    EXPECT_TRUE(reporter.logs().empty());
    EXPECT_EQ(reporter.queuedLogs(), 1u);
    Update();
    ASSERT_EQ(Texts(reporter.currentLog()), std::vector<std::string>{"from a worker"});
    EXPECT_EQ(reporter.logs()[0]->logType, _LogType::Error);
}

TEST_F(ReporterWindowTest, TheQueueKeepsTheNewestLinesWithinTheLimitWhileNothingDrains) {
    ReporterWindow& reporter = MakeWindow();
    reporter.SetMaxSize(1000.0f / (1024.0f * 1024.0f));  // 1000 bytes: 12 + 2 x 7 units = 26 a line
    // The leading zero gives every text seven units, so all lines weigh the same.
    for (int n = 0; n < 100; ++n)
        platform::Log::Info("line " + std::string(n < 10 ? "0" : "") + std::to_string(n));
    // 38 x 26 = 988 bytes fit in 1000, while 39 x 26 = 1014 do not, so 62 lines have been dropped.
    EXPECT_EQ(reporter.queuedLogs(), 38u);
}

TEST_F(ReporterWindowTest, EqualLinesCollapseIntoOneRowThatCountsThem) {
    ReporterWindow& reporter = MakeWindow();
    // Set before the messages arrive, so AddLog itself keeps the rows folded and no recalculation
    // is needed.
    reporter.collapse = true;
    for (int i = 0; i < 3; ++i) reporter.AddLog("same", "at A", _LogType::Log);
    reporter.AddLog("same", "at B", _LogType::Log);
    reporter.AddLog("careful", "at A", _LogType::Warning);
    reporter.AddLog("careful", "at A", _LogType::Warning);

    // The stack trace is part of what makes lines equal: "same" at B gets its own row beside
    // "same" at A.
    ASSERT_EQ(reporter.currentLog().size(), 3u);
    EXPECT_EQ(reporter.currentLog()[0]->count, 3);
    EXPECT_EQ(reporter.currentLog()[1]->count, 1);
    EXPECT_EQ(reporter.currentLog()[2]->count, 2);
    EXPECT_EQ(reporter.logs().size(), 6u);
    // The plain counters take every message, 3 + 1 logs and 2 warnings; the collapsed ones take
    // each distinct message once.
    EXPECT_EQ(reporter.numOfLogs, 4);
    EXPECT_EQ(reporter.numOfCollapsedLogs, 2);
    EXPECT_EQ(reporter.numOfLogsWarning, 2);
    EXPECT_EQ(reporter.numOfCollapsedLogsWarning, 1);
    // The equal texts are one string.
    EXPECT_EQ(reporter.logs()[0]->condition.get(), reporter.logs()[3]->condition.get());

    reporter.collapse = false;
    // Folding lost nothing: the rows are rebuilt from the full list of six.
    reporter.calculateCurrentLog();
    EXPECT_EQ(reporter.currentLog().size(), 6u);
}

TEST_F(ReporterWindowTest, FiltersGoByTypeClassAndByTextInAnyCaseNeverByStackTrace) {
    struct Case {
        const char* name;
        std::string filter;
        bool showLog, showWarning, showError, collapse;
        std::vector<std::string> shown;
    };
    // "Loaded Level" is logged twice with the same stack trace, so the same filter gives three
    // rows without collapse and two with it.
    const std::vector<Case> cases = {
        {"everything",
         "",
         true,
         true,
         true,
         false,
         {"Loaded Level", "low Memory", "level failed", "Loaded Level"}},
        {"text anywhere, any case",
         "LEVEL",
         true,
         true,
         true,
         false,
         {"Loaded Level", "level failed", "Loaded Level"}},
        {"never the stack trace", "Stack", true, true, true, false, {}},
        {"no warnings", "", true, false, true, false, {"Loaded Level", "level failed", "Loaded Level"}},
        {"no warnings, collapsed", "", true, false, true, true, {"Loaded Level", "level failed"}},
        {"errors only", "", false, false, true, false, {"level failed"}},
        {"assert and exception count as errors",
         "boom",
         false,
         false,
         true,
         false,
         {"boom assert", "boom exception"}},
    };
    for (const Case& c : cases) {
        // A new window for each case, so that no messages or switches carry over from the one
        // before.
        ReporterWindow& reporter = MakeWindow();
        reporter.AddLog("Loaded Level", "Stack of a log", _LogType::Log);
        reporter.AddLog("low Memory", "Stack of a warning", _LogType::Warning);
        reporter.AddLog("level failed", "Stack of an error", _LogType::Error);
        reporter.AddLog("Loaded Level", "Stack of a log", _LogType::Log);
        // Added only for the case that looks for them; they would also turn up in the unfiltered
        // cases that show errors.
        if (c.filter == "boom") {
            reporter.AddLog("boom assert", "", _LogType::Assert);
            reporter.AddLog("boom exception", "", _LogType::Exception);
        }
        reporter.filterText = c.filter;
        reporter.showLog = c.showLog;
        reporter.showWarning = c.showWarning;
        reporter.showError = c.showError;
        reporter.collapse = c.collapse;
        // The switches were changed after the messages came in, so the list has to be rebuilt.
        reporter.calculateCurrentLog();
        EXPECT_EQ(Texts(reporter.currentLog()), c.shown) << c.name;
    }
}

TEST_F(ReporterWindowTest, ANewLineThatIsFilteredOutIsKeptButNotShown) {
    ReporterWindow& reporter = MakeWindow();
    // Set before AddLog, so the filter acts as the message arrives.
    reporter.showWarning = false;
    reporter.AddLog("hidden", "", _LogType::Warning);
    reporter.AddLog("shown", "", _LogType::Log);
    EXPECT_EQ(Texts(reporter.currentLog()), std::vector<std::string>{"shown"});
    EXPECT_EQ(reporter.logs().size(), 2u);
    reporter.showWarning = true;
    // The rebuild puts the warning back at its place of arrival, ahead of "shown".
    reporter.calculateCurrentLog();
    EXPECT_EQ(Texts(reporter.currentLog()), (std::vector<std::string>{"hidden", "shown"}));
}

TEST_F(ReporterWindowTest, TurningCollapseOnKeepsTheCollapsedTwinSelectedAndScrollsToIt) {
    ReporterWindow& reporter = MakeWindow();
    reporter.AddLog("first", "", _LogType::Log);
    reporter.AddLog("repeated", "s", _LogType::Log);
    reporter.AddLog("other", "", _LogType::Log);
    reporter.AddLog("repeated", "s", _LogType::Log);
    // The second "repeated" message, which has no row of its own once collapse is on.
    reporter.SelectLog(reporter.logs()[3]);
    reporter.collapse = true;
    reporter.calculateCurrentLog();
    ASSERT_EQ(reporter.currentLog().size(), 3u);
    // The selection moves to the very entry that stands for both, the first "repeated" one.
    EXPECT_EQ(reporter.selectedLog(), reporter.logs()[1]);
    EXPECT_EQ(reporter.selectedLog()->count, 2);
    // That entry is row 1, so the list scrolls down by one row height.
    EXPECT_FLOAT_EQ(reporter.logsScrollPosition().y, reporter.size.y * 1.0f);
}

TEST_F(ReporterWindowTest, PassingTheMemoryLimitClearsAndStartsWithTheLimitLine) {
    ReporterWindow& reporter = MakeWindow();
    const std::string big(100000, 'x');
    int n = 0;
    // The list gains one message a turn, so its size equals n until the limit clears it, and that
    // ends the loop. The assertion inside keeps a limit that never acts from looping forever.
    while (reporter.logs().size() == static_cast<std::size_t>(n)) {
        ASSERT_LT(n, 100) << "the limit never cleared the list";
        // The number at the end makes every text different, so no two lines can share one string.
        platform::Log::Info(big + std::to_string(n++));
        Update();
    }
    ASSERT_EQ(reporter.logs().size(), 1u);
    EXPECT_EQ(*reporter.logs()[0]->condition, "Memory Usage Reach20 mb So It is Cleared");
    // The clear takes the samples and counts as well, so only those of the limit line are left.
    EXPECT_EQ(reporter.samples().size(), 1u);
    EXPECT_EQ(reporter.numOfLogs, 1);
    EXPECT_LT(reporter.TotalMemUsage(), 0.01f);
    EXPECT_GT(n, 40) << "about 0.4 MB a line";
}

// Adding calls out to the engine's log (the limit line), whose other subscribers may wait for threads that
// log in turn: the drain must not hold the queue's lock while it adds.
TEST_F(ReporterWindowTest, TheDrainHoldsNoLockWhileTheLimitLineGoesOut) {
    ReporterWindow& reporter = MakeWindow();
    reporter.SetMaxSize(400.0f /
                        (1024.0f * 1024.0f));  // the 100-unit line passes it, the limit line does not
    const int helper = platform::Log::Subscribe(
        [](const std::string& message, const std::string&, platform::LogType) {
            // The helper answers the limit line with a thread that logs, and waits for it. With
            // the queue's lock still held, that thread could not add its line and the join would
            // never return. The check on the text keeps the helper from answering its own line.
            if (message.starts_with("Memory Usage Reach"))
                std::thread([] { platform::Log::Info("from a helper"); }).join();
        },
        true);
    platform::Log::Info(std::string(100, 'x'));
    Update();
    // Taken off before the checks, since a failed assertion leaves the test at once and the helper
    // would stay subscribed.
    platform::Log::Unsubscribe(helper);
    ASSERT_EQ(reporter.logs().size(), 1u);
    // The limit is shown in megabytes: 400 / 1048576 is about 0.000381.
    EXPECT_TRUE(reporter.logs()[0]->condition->starts_with("Memory Usage Reach0.000381"));
    EXPECT_EQ(reporter.queuedLogs(), 1u) << "another thread's line waits for the next pass";
    Update();
    EXPECT_EQ(*reporter.logs().back()->condition, "from a helper");
}

TEST_F(ReporterWindowTest, ALimitSmallerThanTheLimitLineStillEndsTheDrain) {
    ReporterWindow& reporter = MakeWindow();
    // So small that the limit line passes it too. If that line set off another clear with another
    // limit line, the drain would never end; one message and an empty queue show that it stops
    // after the first.
    reporter.SetMaxSize(100.0f / (1024.0f * 1024.0f));
    platform::Log::Info(std::string(100, 'x'));
    Update();
    ASSERT_EQ(reporter.logs().size(), 1u);
    EXPECT_TRUE(reporter.logs()[0]->condition->starts_with("Memory Usage Reach"));
    EXPECT_EQ(reporter.queuedLogs(), 0u);
}

TEST_F(ReporterWindowTest, ClearingForgetsMessagesSamplesAndCounts) {
    ReporterWindow& reporter = MakeWindow();
    reporter.AddLog("a", "", _LogType::Error);
    // Selected so that the clear has a selection to let go of.
    reporter.SelectLog(reporter.logs()[0]);
    reporter.clear();
    EXPECT_TRUE(reporter.logs().empty());
    EXPECT_TRUE(reporter.collapsedLogs().empty());
    EXPECT_TRUE(reporter.samples().empty());
    EXPECT_FALSE(reporter.selectedLog());
    EXPECT_EQ(reporter.numOfLogsError + reporter.numOfCollapsedLogsError, 0);
    EXPECT_EQ(reporter.TotalMemUsage(), 0.0f);
    reporter.AddLog("a", "", _LogType::Error);
    EXPECT_EQ(reporter.numOfCollapsedLogsError, 1) << "a cleared message is new again";
    // The figure is in megabytes, hence the factors. The message alone costs 12 + 2 x 1 = 14
    // bytes, and the rest is the charge for a text that is new again.
    EXPECT_GT(reporter.logsMemUsage * 1024 * 1024, 12.0f + 2.0f) << "its text is charged again";
}

TEST_F(ReporterWindowTest, EachMessageKeepsASampleOfItsMoment) {
    ReporterWindow& reporter = MakeWindow();
    // Lets the clock run before the message comes, so that the sample has a time to show.
    RunFrames(30);
    Update();
    // Set by hand; the update that follows turns it into the text that the sample carries, with
    // three decimals.
    reporter.fps = 59.5f;
    Update();
    reporter.AddLog("a", "", _LogType::Log);
    ASSERT_EQ(reporter.samples().size(), 1u);
    // A message finds its sample by index, so the two lists have to be cleared together.
    const auto& sample = reporter.samples()[reporter.logs()[0]->sampleId];
    EXPECT_EQ(sample.fpsText, "59.500");
    EXPECT_FLOAT_EQ(sample.fps, 59.5f);
    EXPECT_GT(sample.time, 0.4f);
    EXPECT_GT(sample.memory, 0.0f);
    EXPECT_EQ(sample.GetSceneName(reporter.scenes()), reporter.currentScene);
    // A sample that was never filled in gives this fixed name.
    EXPECT_EQ(ReporterWindow::Sample{}.GetSceneName(reporter.scenes()), "AssetBundleScene");
    // One sample is charged 13 bytes.
    EXPECT_FLOAT_EQ(reporter.graphMemUsage * 1024 * 1024, 13.0f);
}

TEST_F(ReporterWindowTest, TheFrameRateIsMeasuredOverMoreThanTenFramesAndAQuarterSecond) {
    ReporterWindow& reporter = MakeWindow();
    // RunFrames moves the clock after each update, so the sixth update has seen only five steps of
    // 0.1 s.
    for (int i = 0; i < 6; ++i) {
        Update();
        RunFrames(1, 0.1);
    }
    EXPECT_EQ(reporter.fps, 0.0f) << "0.5 s, but only five frames";
    // A new window starts its measurement afresh.
    MakeWindow();
    for (int i = 0; i < 20; ++i) {
        // The steps passed in are zero, so the rate can only come from the engine's clock and
        // frame count.
        window->OnUpdate(0.0f, 0.0f);
        RunFrames(1, 0.01);
    }
    EXPECT_EQ(window->fps, 0.0f) << "19 frames, but only 0.19 s";
    // Steps of 0.02 s make 50 frames a second. Sixty of them last 1.2 s, long enough for the
    // earlier, shorter frames to drop out of the measurement.
    for (int i = 0; i < 60; ++i) {
        window->OnUpdate(0.0f, 0.0f);
        RunFrames(1, 0.02);
    }
    EXPECT_NEAR(window->fps, 50.0f, 1.0f);
    // One more update, so that the text is made from the rate just measured.
    window->OnUpdate(0.0f, 0.0f);
    EXPECT_EQ(window->fpsText.substr(0, 3), "50.") << window->fpsText;
}

TEST_F(ReporterWindowTest, SavingWritesEveryMessageToLogsTxt) {
    ReporterWindow& reporter = MakeWindow();
    reporter.AddLog("first", "at First()", _LogType::Log);
    reporter.AddLog("second", "at Second()", _LogType::Log);
    reporter.AddLog("third", "", _LogType::Exception);
    // Longer than what the save writes, so that any old text left behind would show in the
    // comparison.
    testing_support::WriteText(folder / "logs.txt", "an older, longer file that must go away entirely\n");
    ASSERT_TRUE(reporter.SaveLogsToDevice());
    // Three lines a message: type, text and stack trace. An empty trace still takes its line, so
    // the file ends with two line breaks.
    EXPECT_EQ(testing_support::ReadText(folder / "logs.txt"),
              "Log\nfirst\nat First()\nLog\nsecond\nat Second()\nException\nthird\n\n");
    EXPECT_TRUE(Logged("Saving logs to " + (folder / "logs.txt")));
}

TEST_F(ReporterWindowTest, ASaveThatCannotWriteSaysSo) {
    ReporterWindow& reporter = MakeWindow();
    testing_support::WriteText(folder / "file", "");
    // The path now names a plain file, so nothing can be created beneath it.
    platform::Application::SetPersistentDataPath(folder / "file");
    EXPECT_FALSE(reporter.SaveLogsToDevice());
    EXPECT_EQ(logTypes.back(), platform::LogType::Error);
}

TEST_F(ReporterWindowTest, StoredSwitchesAreReadAtSetUpAndOnlyAStoredOneIsTrue) {
    PlayerPrefs::SetInt("Reporter_currentView", 4);
    PlayerPrefs::SetInt("Reporter_collapse", 1);
    PlayerPrefs::SetInt("Reporter_showLog", 0);
    // Only 1 reads as true; a stored 2 turns the switch off, although its default is on.
    PlayerPrefs::SetInt("Reporter_showWarning", 2);
    PlayerPrefs::SetInt("Reporter_showGraph", 1);
    PlayerPrefs::SetInt("Reporter_showSaveButton", 0);
    PlayerPrefs::SetString("Reporter_filterText", "boss");
    ReporterWindow& reporter = MakeWindow();
    EXPECT_EQ(reporter.currentView, CommonGameModule::Debugger::ReportView::GameCustom);
    EXPECT_TRUE(reporter.collapse);
    EXPECT_FALSE(reporter.showLog);
    EXPECT_FALSE(reporter.showWarning);
    // Nothing is stored for this one, so it keeps its default, as showCopyButton does below.
    EXPECT_TRUE(reporter.showError);
    EXPECT_TRUE(reporter.showGraph);
    EXPECT_FALSE(reporter.showSaveButton);
    EXPECT_TRUE(reporter.showCopyButton);
    EXPECT_EQ(reporter.filterText, "boss");
    EXPECT_TRUE(reporter.Initialized);
}

TEST_F(ReporterWindowTest, WithNothingStoredTheDefaultsHold) {
    ReporterWindow& reporter = MakeWindow();
    EXPECT_EQ(reporter.currentView, CommonGameModule::Debugger::ReportView::Logs);
    EXPECT_FALSE(reporter.collapse || reporter.showTime || reporter.showScene || reporter.showMemory ||
                 reporter.showFps || reporter.showGraph || reporter.clearOnNewSceneLoaded);
    EXPECT_TRUE(reporter.showLog && reporter.showWarning && reporter.showError && reporter.showTimeButton &&
                reporter.showSceneButton && reporter.showFpsButton && reporter.showCopyButton);
    EXPECT_EQ(reporter.filterText, "");
}

TEST_F(ReporterWindowTest, ShutdownStoresTheSwitchesAndSavesTheStore) {
    ReporterWindow& reporter = MakeWindow();
    reporter.showTime = true;
    reporter.showLog = false;
    reporter.collapse = true;
    reporter.showCopyButton = false;
    reporter.filterText = "arrow";
    reporter.size = {30.0f, 30.0f};
    // Entering sets show, which Shutdown then stores as 1.
    reporter.OnEnter();
    reporter.Shutdown();
    PlayerPrefs::Unload();  // what the file holds
    // The fallback of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_showTime", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_showLog", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_show", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_currentView", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Reporter_filterText", "-"), "arrow");
    // The size is stored as a single number, so both sides are set to 30 above.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Reporter_size", -1.0f), 30.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Reporter_showSearchText", -1), 1);
    // Read at set-up but never written.
    EXPECT_FALSE(PlayerPrefs::HasKey("Reporter_collapse"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Reporter_showCopyButton"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Reporter_showSaveButton"));
}

TEST_F(ReporterWindowTest, EnteringLogsAndShowsLeavingHides) {
    ReporterWindow& reporter = MakeWindow();
    reporter.OnEnter();
    EXPECT_TRUE(reporter.show);
    EXPECT_TRUE(Logged("EnterReporter"));
    reporter.OnLeave();
    EXPECT_FALSE(reporter.show);
}

TEST_F(ReporterWindowTest, OneWindowCapturesAtATimeAndALaterOneTakesOverWhenItGoes) {
    ReporterWindow& first = MakeWindow();
    ReporterWindow second;
    // Set up while the first window still captures, so it gets no lines.
    second.Initialize({});
    platform::Log::Info("to the first");
    EXPECT_EQ(first.queuedLogs(), 1u);
    EXPECT_EQ(second.queuedLogs(), 0u);
    // Destroying the first window gives up the capture, which the next window to be set up takes.
    // The reference first must not be used from here on.
    window.reset();
    ReporterWindow third;
    third.Initialize({});
    platform::Log::Info("to the third");
    EXPECT_EQ(third.queuedLogs(), 1u);
}

TEST_F(ReporterWindowTest, AMessageChargesTwelveBytesAndTwoPerUtf16Unit) {
    ReporterWindow::Log log;
    // Three units here and two for the stack trace make 5, so the message costs 12 + 10 = 22
    // bytes. Counting UTF-8 bytes would give 7 + 4 = 11 in place of 5.
    log.condition = std::make_shared<const std::string>("射箭a");
    log.stacktrace = std::make_shared<const std::string>("\xF0\x9F\x8E\xAF");  // one character, two units
    EXPECT_FLOAT_EQ(log.GetMemoryUsage(), 12.0f + 2.0f * 5.0f);
    // Compares the pointers: a copy shares its text with the message it came from.
    EXPECT_EQ(log.CreateCopy().condition, log.condition);
}

}  // namespace
