/*
 * Checks byte-size texts, the frame rate counter and a scrolling debugger page. The counter is fed
 * frame times by hand, so each expected rate can be worked out as frames divided by seconds. The
 * page is driven with simulated pointer input over drawn frames, and its button counters show what
 * a click at a given place really hit.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/FpsCounter.h"
#include "debugger/ScrollableDebuggerWindowBase.h"
#include "platform/gui/Gui.h"
#include "tests/debugger/DebuggerPageFixture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

namespace gui = platform::gui;
using debugger::FpsCounter;
using debugger::ScrollableDebuggerWindowBase;

TEST(ByteLengthText, EachUnitStartsAtItsPowerOf1024WithTwoDecimals) {
    // The unit is picked before rounding: 1048575 is one byte short of 1 MB, so it is divided by
    // 1024 and rounds to 1024.00 KB. INT64_MAX is just under 2^63, and divided by 2^60 it reads
    // 8.00 EB.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 Bytes"},          {1023, "1023 Bytes"},   {1024, "1.00 KB"},      {1536, "1.50 KB"},
        {1048575, "1024.00 KB"}, {1048576, "1.00 MB"},   {5LL << 30, "5.00 GB"}, {3LL << 40, "3.00 TB"},
        {1LL << 50, "1.00 PB"},  {1LL << 60, "1.00 EB"}, {INT64_MAX, "8.00 EB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ScrollableDebuggerWindowBase::GetByteLengthString(bytes), text) << bytes;
}

class FpsCounterTest : public testing_support::HeadlessWorld {};

TEST_F(FpsCounterTest, SixtyFramesASecondReadSixtyFromTheFirstFrameOnAndEachIntervalAfter) {
    FpsCounter counter(0.5f);
    std::vector<float> rates;
    // The first frame ends an interval at once and leaves 0.5 - 1/60 s, which is 29 more frames.
    // Index 29 therefore lies on the next boundary and index 30 just past it, and both must read
    // 60 whichever way the float sum rounds.
    for (int i = 0; i < 31; ++i) {
        counter.Update(0.0f, 1.0f / 60.0f);
        rates.push_back(counter.CurrentFps());
    }
    EXPECT_NEAR(rates[0], 60.0f, 0.01f) << "the time left starts at 0";
    EXPECT_NEAR(rates[29], 60.0f, 0.01f);
    EXPECT_NEAR(rates[30], 60.0f, 0.01f);
}

TEST_F(FpsCounterTest, ARateIsTheIntervalsFramesOverItsSecondsAndTheOvershootIsCarried) {
    FpsCounter counter(1.0f);
    counter.Update(0.0f, 0.1f);  // first interval: one frame of 0.1 s
    EXPECT_NEAR(counter.CurrentFps(), 10.0f, 1e-4f);
    // 0.9 s are left: three frames of 0.4 s end the interval 0.3 s late.
    for (int i = 0; i < 3; ++i) counter.Update(5.0f, 0.4f);
    EXPECT_NEAR(counter.CurrentFps(), 3.0f / 1.2f, 1e-4f) << "only the unscaled time counts";
    // The next interval is 0.7 s long: one frame of 0.5 s leaves it running, a second ends it.
    counter.Update(0.0f, 0.5f);
    EXPECT_NEAR(counter.CurrentFps(), 2.5f, 1e-4f);
    // The two frames add up to 0.75 s and pass the 0.7 s that were left, so the rate becomes 2 /
    // 0.75, about 2.67. Until then the old 2.5 stays readable.
    counter.Update(0.0f, 0.25f);
    EXPECT_NEAR(counter.CurrentFps(), 2.0f / 0.75f, 1e-4f);
}

TEST_F(FpsCounterTest, AnIntervalOfZeroIsLoggedAndEveryFrameIsMeasuredAlone) {
    FpsCounter counter(0.0f);
    EXPECT_TRUE(Logged("FpsCounter:Update interval is invalid."));
    EXPECT_FLOAT_EQ(counter.UpdateInterval(), 0.0f);
    counter.Update(0.0f, 0.1f);
    EXPECT_NEAR(counter.CurrentFps(), 10.0f, 1e-4f);
    counter.Update(0.0f, 0.05f);
    EXPECT_NEAR(counter.CurrentFps(), 20.0f, 1e-4f);
    counter.Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 0.0f) << "no time: no rate";
}

TEST_F(FpsCounterTest, AnInvalidNewIntervalChangesNothingAndAValidOneResets) {
    FpsCounter counter(0.5f);
    counter.Update(0.0f, 0.25f);
    logLines.clear();
    counter.SetUpdateInterval(-1.0f);
    EXPECT_TRUE(Logged("FpsCounter:Update interval is invalid."));
    EXPECT_FLOAT_EQ(counter.UpdateInterval(), 0.5f);
    // One frame of 0.25 s gave 4, and the refused interval must not disturb that reading.
    EXPECT_NEAR(counter.CurrentFps(), 4.0f, 1e-4f);
    counter.SetUpdateInterval(2.0f);
    EXPECT_FLOAT_EQ(counter.UpdateInterval(), 2.0f);
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 0.0f);
    // Gives 1 / 0.5 = 2; had the earlier 0.25 s frame still counted, the rate would be 2 / 0.75.
    counter.Update(0.0f, 0.5f);
    EXPECT_NEAR(counter.CurrentFps(), 2.0f, 1e-4f) << "a reset counter measures its first frame";
}

// A page of many rows with a button at the top and one at the bottom.
class LongPage : public ScrollableDebuggerWindowBase {
public:
    int topPresses = 0;
    int bottomPresses = 0;

protected:
    // Sixty rows between the buttons make the page taller than the window, so the two buttons
    // cannot both be in view. A button answers true on the pass in which it is pressed, which the
    // counters add up.
    void OnDrawScrollableWindow() override {
        topPresses += gui::Button("Top", {.height = 30.0f}) ? 1 : 0;
        for (int i = 0; i < 60; ++i) DrawItem("Row " + std::to_string(i), "value");
        bottomPresses += gui::Button("Bottom", {.height = 30.0f}) ? 1 : 0;
    }
};

class ScrollablePage : public debuggertest::DebuggerPageFixture {};

TEST_F(ScrollablePage, ThePageScrollsInItsViewAndKeepsThePosition) {
    auto page = std::make_shared<LongPage>();
    Show(page);
    Frame();
    Frame();
    Click({100.0f, 45.0f});
    EXPECT_EQ(page->topPresses, 1);
    Press({300.0f, 400.0f});
    // Ten moves of 20 carry the pointer from 400 up to 200, and the content follows it one to one,
    // giving a scroll position of 200.
    for (int y = 380; y >= 200; y -= 20) Move({300.0f, static_cast<float>(y)});
    Release();
    EXPECT_FLOAT_EQ(page->scrollPosition().y, 200.0f);
    Frame();
    EXPECT_FLOAT_EQ(page->scrollPosition().y, 200.0f) << "the position is kept between frames";
    Click({100.0f, 45.0f});
    EXPECT_EQ(page->topPresses, 1) << "the top button has scrolled away";
    // At the end, the bottom button sits at the bottom of the window.
    page->SetScrollPosition({0.0f, 1e30f});
    // The requested 1e30 lies far beyond the content, so the position read after drawing must have
    // been pulled back to the page's real end, somewhere between 800 and 2000.
    Frame();
    Frame();
    EXPECT_GT(page->scrollPosition().y, 800.0f);
    EXPECT_LT(page->scrollPosition().y, 2000.0f);
    Click({100.0f, 575.0f});
    EXPECT_EQ(page->bottomPresses, 1);
}

}  // namespace
