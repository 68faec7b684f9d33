// The executable in a real window, on an X server of the test's own.
#include <string>

#include <gtest/gtest.h>

#include "tests/app/QuellmoorProcess.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/TempFolder.h"

namespace {

using app_tests::Quellmoor;
using app_tests::VirtualDisplay;
using testing_support::ReadText;

// Seconds. The wait ends as soon as the window shows, so the length is only felt when none does.
constexpr int kWindowWait = 60;

// A screen size and the window size expected on it.
struct ScreenCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    int windowWidth;
    int windowHeight;
};

// Found by GoogleTest through the type's namespace, so a failure shows the case's name instead of
// the struct's bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowOnScreen : public testing::TestWithParam<ScreenCase> {};

// The 720x1280 portrait design keeps its proportions and is only ever made smaller, to fit the screen.
TEST_P(WindowOnScreen, OpensAtTheDesignSizeScaledDownToFitAndRunsItsFrames) {
    const ScreenCase& c = GetParam();
    // The display has to exist before the process starts, because the child learns of it through
    // DISPLAY. Locals are destroyed in reverse order, so the process object also goes before the
    // server.
    VirtualDisplay display(c.screenWidth, c.screenHeight);
    ASSERT_EQ(display.failure(), "");
    testing_support::TempFolder folder;
    Quellmoor q({"--frames", "90", "--log", folder / "engine.log", "--data-dir", folder / "data",
                 "--assets=" + app_tests::PackagedAssets()});
    // The size is taken while the 90 frames run; the window has to be found before the process
    // ends.
    const auto size = display.WaitForWindow("Quellmoor", kWindowWait);
    ASSERT_TRUE(size) << q.output;
    EXPECT_EQ(size->width, c.windowWidth);
    EXPECT_EQ(size->height, c.windowHeight);
    EXPECT_EQ(q.Wait(), 0) << q.output;
    // Read only after Wait, when the process has written its last line.
    const std::string log = ReadText(folder / "engine.log");
    EXPECT_NE(log.find("Quellmoor 1.0: in a window"), std::string::npos) << log;
    EXPECT_NE(log.find("Stopped after 90 frames"), std::string::npos) << log;
}

// The scale is the smallest of 1, width / 720 and height / 1280. On 800x600 that is 600 / 1280 =
// 0.46875, and 720 * 0.46875 = 337.5 is expected as 337. On 360x1400 it is 0.5, giving 360x640. On
// 1280x1400 both ratios exceed 1, so the design size stays.
INSTANTIATE_TEST_SUITE_P(Window, WindowOnScreen,
                         testing::Values(ScreenCase{"roomy", 1280, 1400, 720, 1280},
                                         ScreenCase{"landscape", 800, 600, 337, 600},
                                         ScreenCase{"narrow", 360, 1400, 360, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Window, ClosingItEndsTheRunLikeAQuit) {
    VirtualDisplay display(1280, 1400);
    ASSERT_EQ(display.failure(), "");
    testing_support::TempFolder folder;
    // No --frames here, so the run has no set end and the close request has to bring it about.
    Quellmoor q({"--log", folder / "engine.log", "--data-dir", folder / "data",
                 "--assets=" + app_tests::PackagedAssets()});
    // RequestClose looks for the window once without waiting, so the window must be up first.
    ASSERT_TRUE(display.WaitForWindow("Quellmoor", kWindowWait)) << q.output;
    ASSERT_TRUE(display.RequestClose("Quellmoor"));
    EXPECT_EQ(q.Wait(), 0) << q.output;
    // The number of frames depends on timing, so only the text before it is compared.
    EXPECT_NE(ReadText(folder / "engine.log").find("Stopped after"), std::string::npos);
}

// The sound library's own lines about devices it cannot open are dropped; the game's warning says it.
TEST(Window, TheSoundLibraryAddsNoLinesOfItsOwn) {
    VirtualDisplay display(1280, 1400);
    ASSERT_EQ(display.failure(), "");
    testing_support::TempFolder folder;
    // Without --log the lines are looked for in the process output, where the sound library's own
    // would appear as well.
    Quellmoor q({"--frames", "5", "--data-dir", folder / "data", "--assets=" + app_tests::PackagedAssets()},
                {}, {{"SDL_AUDIODRIVER", "alsa"}});
    EXPECT_EQ(q.Wait(), 0) << q.output;
    // Shows that the output was captured at all; an empty one would pass the next check too.
    EXPECT_NE(q.output.find("Quellmoor 1.0: in a window"), std::string::npos) << q.output;
    EXPECT_EQ(q.output.find("ALSA lib"), std::string::npos) << q.output;
}

}  // namespace
