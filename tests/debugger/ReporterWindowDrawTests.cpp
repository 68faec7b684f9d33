/*
 * Drives the log viewer through its drawn GUI: the window is drawn every frame, the tests press,
 * move and release the pointer at fixed places, and then read the viewer's state, the clipboard,
 * the saved file or the pixels. The places follow from the default layout unit and the window's
 * size, so a change of layout moves them. Preferences must be stored before Shown is called,
 * because the window reads them while it is set up.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/Gui.h"
#include "platform/ui/SoftwareFrame.h"
#include "tests/debugger/ReporterFixture.h"
#include "tests/platform/gui/GuiFixture.h"

namespace {

namespace gui = platform::gui;
using reportertest::_LogType;
using reportertest::ReporterWindow;

// Places in GUI units with the default layout unit (21.5): the toolbar's buttons are 43 wide with 8 between
// them, starting at the top-left corner; the list starts at 53 with rows 21.5 high and 4 apart.
constexpr glm::vec2 kClear{21.0f, 21.0f};
// The second button runs from 43 + 8 = 51 to 94, so 72 is close to its middle.
constexpr glm::vec2 kCollapse{72.0f, 21.0f};
constexpr glm::vec2 kWarningFilter{375.0f, 21.0f};
constexpr glm::vec2 kCopy{504.0f, 21.0f};
constexpr glm::vec2 kSave{555.0f, 21.0f};
glm::vec2 Row(int index) {
    // One row and its gap make 21.5 + 4 = 25.5, and the 10 goes near the row's middle: Row(1) is
    // at y 88.5. The index counts rows on screen, so in a scrolled list Row(0) is whichever line
    // is at the top.
    return {200.0f, 53.0f + 25.5f * static_cast<float>(index) + 10.0f};
}
// The host's window is 600 high: the stack area starts at 450 and the graph's strip, under its top line, at
// 471.5; the window is 640 wide.
constexpr float kStack = 470.0f;
constexpr float kStrip = 500.0f;
constexpr float kWidth = 640.0f;

class ReporterWindowDrawing : public reportertest::ReporterFixture<guitest::GuiFixture> {
protected:
    // The log tab shown, drawn every frame as the host draws the selected window.
    ReporterWindow& Shown() {
        ReporterWindow& reporter = MakeWindow();
        // A tab that is not entered draws nothing and takes no clicks.
        reporter.OnEnter();
        // The callback looks up the window anew on each draw, so it must be removed before a test
        // destroys the window.
        Draw([this] { window->OnDraw(); });
        RunFrames(2);
        return reporter;
    }
    void Click(glm::vec2 at) {
        Press(at);
        Release();
        Frame();
    }
};

TEST_F(ReporterWindowDrawing, TheToolbarClearsCollapsesAndFilters) {
    ReporterWindow& reporter = Shown();
    reporter.AddLog("same", "", _LogType::Log);
    reporter.AddLog("same", "", _LogType::Log);
    reporter.AddLog("careful", "", _LogType::Warning);
    Frame();
    Click(kCollapse);
    EXPECT_TRUE(reporter.collapse);
    // The two equal lines fold into one row, which leaves two rows for three messages.
    EXPECT_EQ(reporter.currentLog().size(), 2u);
    Click(kWarningFilter);
    EXPECT_FALSE(reporter.showWarning);
    // Collapse is still on, so only the folded row remains once warnings are off.
    EXPECT_EQ(reporter.currentLog().size(), 1u);
    Click(kClear);
    EXPECT_TRUE(reporter.logs().empty());
}

TEST_F(ReporterWindowDrawing, ClickingARowSelectsItAndCopyPutsItOnTheClipboard) {
    ReporterWindow& reporter = Shown();
    // With nothing selected, Copy still replaces the clipboard, with a fixed text.
    Click(kCopy);
    EXPECT_EQ(gui::clipboard(), "No log selected");
    reporter.AddLog("first", "at One()", _LogType::Log);
    reporter.AddLog("second", "at Two()", _LogType::Error);
    RunFrames(2);
    Click(Row(1));
    ASSERT_TRUE(reporter.selectedLog());
    EXPECT_EQ(*reporter.selectedLog()->condition, "second");
    Click(kCopy);
    // The message, an empty line, then its stack trace.
    EXPECT_EQ(gui::clipboard(), "second\n\nat Two()");
}

TEST_F(ReporterWindowDrawing, TheSaveButtonWritesLogsTxt) {
    ReporterWindow& reporter = Shown();
    reporter.AddLog("kept", "here", _LogType::Warning);
    Frame();
    Click(kSave);
    EXPECT_EQ(testing_support::ReadText(folder / "logs.txt"), "Warning\nkept\nhere\n");
}

TEST_F(ReporterWindowDrawing, OtherViewsDrawNothingAndOnlyTheGmViewUsesTheGmPanel) {
    struct Case {
        int storedView;
        bool panelInUse;
    };
    // View 1 is the log view. A press where Clear would be serves as the probe: in the other views
    // it hits nothing, and the message stays.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, true}}) {
        platform::PlayerPrefs::SetInt("Reporter_currentView", c.storedView);
        std::vector<bool> uses;
        ReporterWindow& reporter = Shown();
        reporter.SetGameCustomPanel([&uses](bool inUse) { uses.push_back(inUse); });
        reporter.AddLog("a", "", _LogType::Log);
        Frame();
        Click(kClear);
        EXPECT_EQ(reporter.logs().empty(), c.storedView == 1) << "view " << c.storedView;
        // The panel callback is called in each of these views, with false where the panel is not
        // in use, so the last value tells the state.
        ASSERT_FALSE(uses.empty());
        EXPECT_EQ(uses.back(), c.panelInUse) << "view " << c.storedView;
        // The draw callback uses the window, so it goes first.
        Draw({});
        window.reset();
    }
}

TEST_F(ReporterWindowDrawing, AHiddenTabDrawsNothing) {
    ReporterWindow& reporter = Shown();
    std::vector<bool> uses;
    reporter.SetGameCustomPanel([&uses](bool inUse) { uses.push_back(inUse); });
    // The draw callback stays installed, so it is the window itself that declines to draw. The
    // panel is not even told false.
    reporter.OnLeave();
    reporter.AddLog("a", "", _LogType::Log);
    Frame();
    Click(kClear);
    EXPECT_EQ(reporter.logs().size(), 1u);
    EXPECT_TRUE(uses.empty());
}

TEST_F(ReporterWindowDrawing, AListAtItsEndFollowsNewMessages) {
    ReporterWindow& reporter = Shown();
    // About 15 rows of 25.5 fit between 53 and 450, so a hundred lines need scrolling.
    for (int i = 0; i < 100; ++i) {
        reporter.AddLog("line " + std::to_string(i), "", _LogType::Log);
        reporter.OnUpdate(0.0f, 0.0f);
        Frame();
    }
    EXPECT_GT(reporter.startIndex(), 50) << "scrolled down with the new lines";
    Click(Row(0));
    ASSERT_TRUE(reporter.selectedLog());
    // Skipping the five characters of "line " leaves the number.
    EXPECT_GE(std::stoi(reporter.selectedLog()->condition->substr(5)), 50)
        << "the first rows are out of view";
}

// The columns of the band of the first row where its white text shows, left of the window's middle or not.
std::pair<int, int> RowTextColumns() {
    platform::SoftwareFrame frame(720, 1280);
    EXPECT_TRUE(frame.valid()) << frame.error();
    frame.Clear({0, 0, 0, 255});
    frame.Render();
    // -1 in both means that no white pixel was found.
    int first = -1;
    int last = -1;
    // Rows 58 to 69 lie inside the first list row, which runs from 53 to 74.5.
    for (int y = 58; y < 70; ++y)
        for (int x = 30; x < 640; ++x) {
            const glm::u8vec4 p = frame.Pixel(x, y);
            // All three channels must be bright, so dim and strongly coloured pixels do not count
            // as text.
            if (p.r < 200 || p.g < 200 || p.b < 200) continue;
            if (first < 0 || x < first) first = x;
            last = std::max(last, x);
        }
    return {first, last};
}

// Rows read from their start: a short message sits at the row's left edge, and a message longer than the
// row shows its beginning; the selected one shows whole under the list.
TEST_F(ReporterWindowDrawing, RowsReadFromTheLeft) {
    ReporterWindow& reporter = Shown();
    reporter.AddLog("IIII", "", _LogType::Log);
    RunFrames(2);
    const auto [first, last] = RowTextColumns();
    ASSERT_GE(first, 0) << "no text in the row";
    EXPECT_LT(first, 60);
    EXPECT_LT(last, 120);

    // Cleared so that the long message takes the first row, the only one measured.
    reporter.clear();
    reporter.AddLog(std::string(300, 'I'), "", _LogType::Log);
    RunFrames(2);
    EXPECT_LT(RowTextColumns().first, 60) << "the start of a long row is shown";
}

// A drag that begins in the list or in the stack area scrolls it by the pointer's way, and selects nothing.
TEST_F(ReporterWindowDrawing, DraggingScrollsTheListAndTheStackArea) {
    ReporterWindow& reporter = Shown();
    for (int i = 0; i < 100; ++i) reporter.AddLog("line " + std::to_string(i), "", _LogType::Log);
    RunFrames(2);
    // Row 8 is at y 267, so even the move by 150 ends at 117, still inside the list.
    Press(Row(8));
    Move(Row(8) - glm::vec2(0.0f, 100.0f));
    EXPECT_NEAR(reporter.logsScrollPosition().y, 100.0f, 0.5f);
    // Offsets count from where the press began: 100 and then 150 gives 150, not 250.
    Move(Row(8) - glm::vec2(0.0f, 150.0f));
    Release();
    EXPECT_NEAR(reporter.logsScrollPosition().y, 150.0f, 0.5f);
    EXPECT_FALSE(reporter.selectedLog()) << "a drag is no click";

    std::string stack;
    // Forty lines do not fit in the 150 units between 450 and 600, so the area can scroll.
    for (int i = 0; i < 40; ++i) stack += "at Frame" + std::to_string(i) + "()\n";
    reporter.AddLog("deep", stack, _LogType::Error);
    reporter.SelectLog(reporter.currentLog().back());
    RunFrames(2);
    // From 530 up to 470 is a drag of 60 that stays inside the stack area.
    Press({200.0f, kStack + 60.0f});
    Move({200.0f, kStack});
    Release();
    EXPECT_NEAR(reporter.stackScrollPosition().y, 60.0f, 0.5f);
    EXPECT_NEAR(reporter.logsScrollPosition().y, 150.0f, 0.5f) << "the list stays where it was";
}

TEST_F(ReporterWindowDrawing, APressInTheGraphSelectsTheSampleUnderIt) {
    platform::PlayerPrefs::SetInt("Reporter_showGraph", 1);
    ReporterWindow& reporter = Shown();
    for (int i = 0; i < 3; ++i) reporter.AddLog("line " + std::to_string(i), "", _LogType::Log);
    Frame();
    EXPECT_EQ(reporter.selectedSample(), -1);
    struct Case {
        glm::vec2 at;
        int selected;
    };
    // Sample n covers n to n + 1 times graphSize, so 1.5 falls on sample 1. The order matters: the
    // last two presses must leave the 2 chosen by the third.
    const Case cases[] = {
        {{ReporterWindow::graphSize * 1.5f, kStrip}, 1},
        {{1.0f, kStrip}, 0},
        {{ReporterWindow::graphSize * 2.5f, kStrip}, 2},
        {{ReporterWindow::graphSize * 10.0f, kStrip}, 2},  // no sample there
        {{ReporterWindow::graphSize * 0.5f, 200.0f}, 2},   // in the list, not the strip
    };
    for (const Case& c : cases) {
        Click(c.at);
        EXPECT_EQ(reporter.selectedSample(), c.selected) << c.at.x << ", " << c.at.y;
    }
    reporter.clear();
    // The selection is an index into the samples, so it cannot outlive them.
    EXPECT_EQ(reporter.selectedSample(), -1);
}

TEST_F(ReporterWindowDrawing, AGraphAtItsEndFollowsNewSamplesAndADragLeavesTheEnd) {
    platform::PlayerPrefs::SetInt("Reporter_showGraph", 1);
    ReporterWindow& reporter = Shown();
    constexpr int kSamples = 300;
    for (int i = 0; i < kSamples; ++i) {
        reporter.AddLog("line " + std::to_string(i), "", _LogType::Log);
        Frame();
    }
    // The furthest offset is the width of all samples less the width of the window.
    const float end = ReporterWindow::graphSize * kSamples - kWidth;
    EXPECT_FLOAT_EQ(reporter.graphScrollPosition().x, end);

    Press({300.0f, kStrip});
    // Pulling the strip 200 to the right goes back towards older samples, so the offset drops by
    // 200.
    Move({500.0f, kStrip});
    Release();
    EXPECT_FLOAT_EQ(reporter.graphScrollPosition().x, end - 200.0f);
    reporter.AddLog("one more", "", _LogType::Log);
    RunFrames(2);
    EXPECT_FLOAT_EQ(reporter.graphScrollPosition().x, end - 200.0f) << "a strip away from its end stays";
}

}  // namespace
