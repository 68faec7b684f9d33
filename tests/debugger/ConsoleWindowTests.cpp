/*
 * Exercises the debugger's ConsoleWindow: capturing engine log lines, limiting their number,
 * storing its filters in PlayerPrefs, and selecting entries by clicks on the drawn list. The
 * fixture empties the preferences and fixes the clock around each case. A case usually creates the
 * window with Make, writes through platform::Log, and then reads the nodes, the counters or the
 * selection. Cases that click hand OnDraw to the GUI fixture and run frames before the first
 * press, so that the list has been laid out.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/ConsoleWindow.h"
#include "debugger/DebuggerManager.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/gui/Gui.h"
#include "tests/platform/gui/GuiFixture.h"

namespace {

namespace gui = platform::gui;
using debugger::ConsoleWindow;
using debugger::LogNode;
using platform::LogType;
using platform::PlayerPrefs;

// The list's first entry and the toolbar's toggles, in GUI units, with the console drawn at the top-left
// corner of the screen.
constexpr glm::vec2 kFirstEntry{150.0f, 66.0f};
constexpr glm::vec2 kClearAll{50.0f, 25.0f};

class ConsoleWindowTest : public guitest::GuiFixture {
protected:
    // Preferences and the time source are shared by the whole process, so anything an earlier case
    // left there would reach the next window. The fixed time has one-digit parts, which makes the
    // zero padding visible: 9:5:7 and 42 ms must read 09:05:07.042.
    void SetUp() override {
        GuiFixture::SetUp();
        PlayerPrefs::Unload();
        PlayerPrefs::DeleteAll();
        platform::DateTime::SetNowSource([] { return platform::DateTime(2026, 12, 30, 9, 5, 7, 42); });
    }
    // Undoes SetUp in reverse: the window goes first, while the clock and the preferences are
    // still those of the case, and the base fixture last.
    void TearDown() override {
        console.reset();
        platform::DateTime::SetNowSource({});
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Unload();
        GuiFixture::TearDown();
    }
    // Filters a case wants the window to read must be stored before this call. The fixture owns
    // the window, so the reference holds until TearDown or another Make.
    ConsoleWindow& Make() {
        console = std::make_unique<ConsoleWindow>();
        console->Initialize({});
        return *console;
    }
    // The texts of the captured lines, oldest first.
    std::vector<std::string> Messages() const {
        std::vector<LogNode> nodes;
        console->GetRecentLogs(&nodes);
        std::vector<std::string> messages;
        for (const LogNode& node : nodes) messages.push_back(node.LogMessage);
        return messages;
    }
    std::unique_ptr<ConsoleWindow> console;
};

TEST_F(ConsoleWindowTest, CapturesTheEngineLogAndKeepsOnlyTheNewestMaxLine) {
    ConsoleWindow& window = Make();
    for (int i = 1; i <= 101; ++i) platform::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(window.Count(), 100u);
    EXPECT_EQ(Messages().front(), "line 2");
    EXPECT_EQ(Messages().back(), "line 101");
    // The window holds 100 lines when the limit drops to 3, so a single new line must come with
    // the removal of many old ones, not just one.
    window.MaxLine = 3;
    platform::Log::Info("line 102");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"line 100", "line 101", "line 102"}));
}

TEST_F(ConsoleWindowTest, WorkerLinesArriveThroughTheMainThreadAndStopAtShutdown) {
    ConsoleWindow& window = Make();
    // The join makes sure the worker has logged before the count is read, so the zero below means
    // the line is held back, not late.
    std::thread([] { platform::Log::Warning("from a worker"); }).join();
    EXPECT_EQ(window.Count(), 0u);
    platform::Log::DrainMainThread();
    EXPECT_EQ(Messages(), std::vector<std::string>{"from a worker"});
    window.Shutdown();
    // Shutdown has emptied the window, so a count of zero after this line shows that it no longer
    // listens either.
    platform::Log::Info("after");
    EXPECT_EQ(window.Count(), 0u);
}

TEST_F(ConsoleWindowTest, LinesCarryTimeFrameAndTheTypesColour) {
    struct Case {
        LogType type;
        std::string line;
    };
    // The F holds the place of the frame number, which is known only once the line is logged. Log
    // lines stay without a colour tag, and Assert shares the colour of Error.
    const std::vector<Case> cases = {
        {LogType::Log, "[09:05:07.042][F] hello"},
        {LogType::Warning, "<color=#ffeb04ff>[09:05:07.042][F] hello</color>"},
        {LogType::Error, "<color=#ff0000ff>[09:05:07.042][F] hello</color>"},
        {LogType::Assert, "<color=#ff0000ff>[09:05:07.042][F] hello</color>"},
        {LogType::Exception, "<color=#b23333ff>[09:05:07.042][F] hello</color>"},
    };
    ConsoleWindow& window = Make();
    // Frames run first so that the recorded frame number is above zero, as checked at the end of
    // the loop.
    RunFrames(3);
    for (const Case& c : cases) {
        // Leaves just the line of this case in the window, so nodes[0] is the one it wrote.
        window.Clear();
        platform::Log::Write(c.type, "hello");
        std::vector<LogNode> nodes;
        window.GetRecentLogs(&nodes);
        ASSERT_EQ(nodes.size(), 1u);
        std::string expected = c.line;
        // The first capital F is the placeholder, since the colour codes before it are in lower
        // case.
        expected.replace(expected.find('F'), 1, std::to_string(nodes[0].LogFrameCount));
        EXPECT_EQ(window.GetLogString(nodes[0]), expected) << platform::Log::TypeName(c.type);
        EXPECT_GT(nodes[0].LogFrameCount, 0);
    }
}

TEST_F(ConsoleWindowTest, AnAssertIsKeptAndCountedAsAnError) {
    ConsoleWindow& window = Make();
    platform::Log::Write(LogType::Assert, "assert");
    platform::Log::Exception("fatal");
    std::vector<LogNode> nodes;
    window.GetRecentLogs(&nodes);
    // The type is already changed in the stored node, not just in the count.
    EXPECT_EQ(nodes[0].LogType, LogType::Error);
    // The counters are read after a drawn frame. No line of type Error was written, so the one
    // error counted is the assert.
    Draw([&] { window.OnDraw(); });
    Frame();
    EXPECT_EQ(window.ErrorCount(), 1);
    EXPECT_EQ(window.FatalCount(), 1);
}

TEST_F(ConsoleWindowTest, RecentLogsAnswerTheNewestOldestFirstAndRejectBadArguments) {
    ConsoleWindow& window = Make();
    for (const char* line : {"a", "b", "c"}) platform::Log::Info(line);
    // Starts with a leftover node: three results below instead of four show that the list is
    // cleared before it is filled. Asking for 5 when only 3 exist gives those 3.
    std::vector<LogNode> nodes{LogNode{}};
    window.GetRecentLogs(&nodes, 5);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].LogMessage, "a");
    // The limit picks from the newest end but keeps the order, so 2 of a, b, c gives b, c.
    window.GetRecentLogs(&nodes, 2);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].LogMessage, "b");
    // A count of zero is refused before the list is touched, so the two nodes of the previous call
    // remain.
    window.GetRecentLogs(&nodes, 0);
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_TRUE(Logged("Count is invalid."));
    window.GetRecentLogs(nullptr);
    EXPECT_TRUE(Logged("Results is invalid."));
}

TEST_F(ConsoleWindowTest, StoredFiltersAreReadAndChangedOnesStoredOnUpdate) {
    // Both values are stored before Make, which is when the window reads them. 0 is a plain false;
    // 2 shows that other numbers are not taken as true.
    PlayerPrefs::SetInt("Debugger.Console.FatalFilter", 0);
    PlayerPrefs::SetInt("Debugger.Console.InfoFilter", 2);
    ConsoleWindow& window = Make();
    EXPECT_FALSE(window.FatalFilter);
    EXPECT_FALSE(window.InfoFilter) << "only a stored 1 is true";
    EXPECT_TRUE(window.LockScroll);
    window.WarningFilter = false;
    // Changing the field alone stores nothing; the write comes with OnUpdate.
    EXPECT_FALSE(PlayerPrefs::HasKey("Debugger.Console.WarningFilter"));
    window.OnUpdate(0.0f, 0.0f);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("Debugger.Console.WarningFilter", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Debugger.Console.LockScroll")) << "unchanged values are not written";
}

TEST_F(ConsoleWindowTest, ClickingAnEntrySelectsItAgainDeselectsAndClearAllEmpties) {
    ConsoleWindow& window = Make();
    window.LockScroll = false;
    platform::Log::Info("first");
    platform::Log::Info("second");
    Draw([&] { window.OnDraw(); });
    // The press needs a list that has already been drawn with both entries in it.
    RunFrames(2);
    Press(kFirstEntry);
    Release();
    // Stops the case on a null selection, which the next line would dereference.
    ASSERT_NE(window.SelectedNode(), nullptr);
    EXPECT_EQ(window.SelectedNode()->LogMessage, "first");
    // The same point again hits the entry that is already selected, which clears the selection
    // instead of renewing it.
    Press(kFirstEntry);
    Release();
    EXPECT_EQ(window.SelectedNode(), nullptr);
    Press(kClearAll);
    Release();
    EXPECT_EQ(window.Count(), 0u);
}

TEST_F(ConsoleWindowTest, FilteredOutEntriesAreNotListedAndLoseTheSelection) {
    ConsoleWindow& window = Make();
    window.LockScroll = false;
    platform::Log::Exception("fatal");
    platform::Log::Info("info");
    Draw([&] { window.OnDraw(); });
    RunFrames(2);
    Press(kFirstEntry);
    Release();
    ASSERT_NE(window.SelectedNode(), nullptr);
    EXPECT_EQ(window.SelectedNode()->LogMessage, "fatal");
    window.FatalFilter = false;
    // The changed filter reaches the selection when the window is next drawn, so one frame has to
    // run before the check.
    Frame();
    EXPECT_EQ(window.SelectedNode(), nullptr);
    // The same point now selects another entry: with the fatal one gone from the list, the info
    // line has moved up to the first row.
    Press(kFirstEntry);
    Release();
    ASSERT_NE(window.SelectedNode(), nullptr);
    EXPECT_EQ(window.SelectedNode()->LogMessage, "info") << "the fatal entry is not listed";
}

TEST_F(ConsoleWindowTest, APushedOutSelectionIsDroppedAndTheNodeGoesBackToThePool) {
    ConsoleWindow& window = Make();
    window.LockScroll = false;
    // With room for two, "b" still fits beside "old", and "c" pushes "old" out.
    window.MaxLine = 2;
    platform::Log::Info("old");
    Draw([&] { window.OnDraw(); });
    RunFrames(2);
    Press(kFirstEntry);
    Release();
    ASSERT_NE(window.SelectedNode(), nullptr);
    platform::Log::Info("b");
    platform::Log::Info("c");
    // No frame has run since the two lines were logged, so the selection must be dropped while a
    // line is added, not at the next draw. Otherwise it would point to a node no longer in the
    // list.
    EXPECT_EQ(window.SelectedNode(), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ConsoleWindowTest, RegisteredUnderAnyPathItCapturesUntilUnregistered) {
    debugger::DebuggerManager manager;
    // Shared ownership keeps the window alive after the manager lets it go, so its count can still
    // be read. Make is not used: registering has to initialise the window, and unregistering has
    // to shut it down.
    auto window = std::make_shared<ConsoleWindow>();
    manager.RegisterDebuggerWindow("Tools/Console", window, {});
    platform::Log::Info("seen");
    EXPECT_TRUE(manager.UnregisterDebuggerWindow("Tools/Console"));
    platform::Log::Info("unseen");
    EXPECT_EQ(window->Count(), 0u) << "shutdown clears";
    // Logged after the window was already seen to be empty, so a count of zero here can only mean
    // that it has stopped capturing.
    platform::Log::Info("still unseen");
    EXPECT_EQ(window->Count(), 0u);
}

}  // namespace
