/*
 * Checks the debugger's information pages, mostly through the title and content rows that they
 * build from the current platform state. Some tests call Rows directly on a window, while others
 * show the page, run a frame and click its buttons, then read the rows again. The platform
 * services and the simulated device are shared by the whole process, so a test prepares them first
 * and the fixture puts them back afterwards.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "debugger/EnvironmentInformationWindow.h"
#include "debugger/GraphicsInformationWindow.h"
#include "debugger/InputAccelerationInformationWindow.h"
#include "debugger/InputCompassInformationWindow.h"
#include "debugger/InputGyroscopeInformationWindow.h"
#include "debugger/InputLocationInformationWindow.h"
#include "debugger/InputSummaryInformationWindow.h"
#include "debugger/InputTouchInformationWindow.h"
#include "debugger/OperationsWindow.h"
#include "debugger/PathInformationWindow.h"
#include "debugger/ProfilerInformationWindow.h"
#include "debugger/QualityInformationWindow.h"
#include "debugger/SceneInformationWindow.h"
#include "debugger/ScreenInformationWindow.h"
#include "debugger/SystemInformationWindow.h"
#include "debugger/TimeInformationWindow.h"
#include "debugger/WebPlayerInformationWindow.h"
#include "platform/Compass.h"
#include "platform/Gyroscope.h"
#include "platform/Input.h"
#include "platform/LocationService.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/android/Device.h"
#include "platform/gui/GuiFrame.h"
#include "tests/debugger/DebuggerPageFixture.h"

namespace {

using namespace debugger;

// Below the title, the box's first row: the "Enable" button on the left half, "Disable" on the right.
constexpr glm::vec2 kEnable{150.0f, 72.0f};
constexpr glm::vec2 kDisable{500.0f, 72.0f};

class InformationWindows : public debuggertest::DebuggerPageFixture {
protected:
    // Services, time scale, sleep timeout and device data outlive the fixture object. They are put
    // back here because other tests rely on the defaults, such as the two location rows shown
    // while the service is stopped. The base class is torn down last.
    void TearDown() override {
        platform::LocationService::Stop();
        platform::Gyroscope::SetEnabled(false);
        platform::Compass::SetEnabled(false);
        platform::Time::SetTimeScale(1.0f);
        platform::Screen::SetSleepTimeout(platform::Screen::kSystemSetting);
        platform::android::Device::Get().Reset();
        DebuggerPageFixture::TearDown();
    }
    // Returns the content of the first row with this title. The rows are asked for again at each
    // call, so the answer follows platform changes without a redraw. A missing title records a
    // failure and gives an empty string, and the test goes on.
    static std::string Value(const InformationWindow& window, const std::string& title) {
        for (const auto& row : window.Rows())
            if (row.title == title) return row.content;
        ADD_FAILURE() << "no row " << title;
        return {};
    }
    // Keeps the order of the rows, so a comparison checks their sequence as well as their
    // presence.
    static std::vector<std::string> Titles(const InformationWindow& window) {
        std::vector<std::string> titles;
        for (const auto& row : window.Rows()) titles.push_back(row.title);
        return titles;
    }
};

TEST_F(InformationWindows, EveryPageHasItsTitleAndItsRowsFromFirstToLast) {
    // What a page must show before its services are switched on: the heading, the number of rows
    // and the titles at both ends.
    struct Case {
        std::shared_ptr<InformationWindow> window;
        std::string title;
        std::size_t rows;
        std::string first;
        std::string last;
    };
    // The counts hold for the default state. Location has 2 rows and gyroscope and compass 1 each,
    // because their readings appear once the service runs. A page with a single row has the same
    // title as first and last.
    const std::vector<Case> cases = {
        {std::make_shared<SystemInformationWindow>(), "<b>System Information</b>", 17, "Device Unique ID",
         "Supports Vibration"},
        {std::make_shared<EnvironmentInformationWindow>(), "<b>Environment Information</b>", 26,
         "Product Name", "Is Batch Mode"},
        {std::make_shared<ScreenInformationWindow>(), "<b>Screen Information</b>", 18, "Current Resolution",
         "Support Resolutions"},
        {std::make_shared<GraphicsInformationWindow>(), "<b>Graphics Information</b>", 46, "Device ID",
         "Supports Set Constant Buffer"},
        {std::make_shared<InputSummaryInformationWindow>(), "<b>Input Summary Information</b>", 13,
         "Back Button Leaves App", "Composition String"},
        {std::make_shared<InputTouchInformationWindow>(), "<b>Input Touch Information</b>", 7,
         "Touch Supported", "Touches"},
        {std::make_shared<InputLocationInformationWindow>(), "<b>Input Location Information</b>", 2,
         "Is Enabled By User", "Status"},
        {std::make_shared<InputAccelerationInformationWindow>(), "<b>Input Acceleration Information</b>", 3,
         "Acceleration", "Acceleration Events"},
        {std::make_shared<InputGyroscopeInformationWindow>(), "<b>Input Gyroscope Information</b>", 1,
         "Enabled", "Enabled"},
        {std::make_shared<InputCompassInformationWindow>(), "<b>Input Compass Information</b>", 1, "Enabled",
         "Enabled"},
        {std::make_shared<SceneInformationWindow>(), "<b>Scene Information</b>", 9, "Scene Count",
         "Active Scene Root Count"},
        {std::make_shared<PathInformationWindow>(), "<b>Path Information</b>", 5, "Data Path",
         "Console Log Path"},
        {std::make_shared<TimeInformationWindow>(), "<b>Time Information</b>", 19, "Time Scale",
         "In Fixed Time Step"},
        {std::make_shared<WebPlayerInformationWindow>(), "<b>Web Player Information</b>", 1, "Absolute URL",
         "Absolute URL"},
        {std::make_shared<ProfilerInformationWindow>(), "<b>Profiler Information</b>", 13, "Supported",
         "Temp Allocator Size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.window->Title(), c.title);
        const auto titles = Titles(*c.window);
        // Must be fatal: front and back on an empty vector are undefined. A wrong count therefore
        // ends the whole test, and later pages are not checked.
        ASSERT_EQ(titles.size(), c.rows);
        EXPECT_EQ(titles.front(), c.first);
        EXPECT_EQ(titles.back(), c.last);
        // Each page draws its rows through the GUI, fact by fact, without failing.
        Show(c.window);
        // Drops what was logged up to here, so that the check below judges the drawing frames of
        // this page alone.
        logLines.clear();
        RunFrames(2);
        EXPECT_TRUE(platform::gui::GuiFrame::hasDrawing());
        // On failure the last log line is printed; the empty test keeps back() from being called
        // on an empty list.
        EXPECT_FALSE(Logged("Exception")) << (logLines.empty() ? "" : logLines.back());
    }
}

TEST_F(InformationWindows, TheTimeScaleIsNamedByItsPace) {
    // Zero and below count as a pause, exactly 1 is normal, and the values between and above are
    // slower and faster. Whole numbers are written without decimals.
    const std::vector<std::pair<float, std::string>> cases = {{0.0f, "0 [Pause]"},
                                                              {-1.0f, "-1 [Pause]"},
                                                              {0.5f, "0.5 [Slower]"},
                                                              {1.0f, "1 [Normal]"},
                                                              {2.0f, "2 [Faster]"}};
    for (const auto& [scale, text] : cases) EXPECT_EQ(TimeInformationWindow::TimeScaleText(scale), text);
    TimeInformationWindow window;
    // The window is not shown: its rows read the time scale when asked, so setting it is enough.
    platform::Time::SetTimeScale(0.0f);
    EXPECT_EQ(Value(window, "Time Scale"), "0 [Pause]");
    platform::Time::SetTimeScale(2.0f);
    EXPECT_EQ(Value(window, "Time Scale"), "2 [Faster]");
    // Moves the frame counter on, so a count remembered from an earlier reading would no longer
    // match.
    RunFrames(3);
    EXPECT_EQ(Value(window, "Frame Count"), std::to_string(platform::Time::frameCount()))
        << "read at every draw";
}

TEST_F(InformationWindows, SleepTimeoutAndBatteryLevelHaveTheirSpecialTexts) {
    ScreenInformationWindow screen;
    EXPECT_EQ(Value(screen, "Sleep Timeout"), "System Setting");
    // The two named constants become words, while a plain number of seconds such as 30 is written
    // as it is.
    platform::Screen::SetSleepTimeout(platform::Screen::kNeverSleep);
    EXPECT_EQ(Value(screen, "Sleep Timeout"), "Never Sleep");
    platform::Screen::SetSleepTimeout(30);
    EXPECT_EQ(Value(screen, "Sleep Timeout"), "30");
    // The size is taken from the screen itself, so the test does not depend on one resolution; the
    // rate of 60 is fixed in the expected text.
    EXPECT_EQ(Value(screen, "Current Resolution"), std::to_string(platform::Screen::width()) + " x " +
                                                       std::to_string(platform::Screen::height()) +
                                                       " @ 60Hz");
    // A negative level means that no reading exists. Otherwise the fraction becomes a whole
    // percentage: 0.854 is 85.4 percent and shows as 85%.
    EXPECT_EQ(SystemInformationWindow::BatteryLevelText(-1.0f), "Unavailable");
    EXPECT_EQ(SystemInformationWindow::BatteryLevelText(0.854f), "85%");
    EXPECT_EQ(SystemInformationWindow::BatteryLevelText(1.0f), "100%");
}

TEST_F(InformationWindows, LocationRowsBeyondTheStatusShowOnlyWhileTheServiceRuns) {
    // The start delay of half a second keeps the service in its initializing state long enough to
    // be observed.
    ASSERT_TRUE(platform::android::Device::Get().Apply(
        {{"location", {{"startDelay", 0.5}, {"latitude", 48.25}, {"longitude", 11.5}}}}));
    auto window = std::make_shared<InputLocationInformationWindow>();
    Show(window);
    Frame();
    Click(kEnable);
    // The click has started the service but the delay has not passed, so the page still has its
    // two basic rows.
    EXPECT_EQ(Value(*window, "Status"), "Initializing");
    EXPECT_EQ(window->Rows().size(), 2u);
    // 0.6 seconds is past the delay of 0.5. Six readings then join the two basic rows.
    RunSeconds(0.6);
    EXPECT_EQ(Value(*window, "Status"), "Running");
    EXPECT_EQ(Titles(*window), (std::vector<std::string>{"Is Enabled By User", "Status",
                                                         "Horizontal Accuracy", "Vertical Accuracy",
                                                         "Longitude", "Latitude", "Altitude", "Timestamp"}));
    // 48.25 and 11.5 are exact in binary floating point, so the text carries no rounding digits.
    EXPECT_EQ(Value(*window, "Latitude"), "48.25");
    EXPECT_EQ(Value(*window, "Longitude"), "11.5");
    Click(kDisable);
    // Stopping removes the readings again, which brings the count from 8 back to 2.
    EXPECT_EQ(Value(*window, "Status"), "Stopped");
    EXPECT_EQ(window->Rows().size(), 2u);
}

TEST_F(InformationWindows, ALocationServiceTheUserForbidsFails) {
    ASSERT_TRUE(platform::android::Device::Get().Apply({{"location", {{"enabledByUser", false}}}}));
    InputLocationInformationWindow window;
    // No frame is run: the refusal is visible in the status as soon as Start returns. A failed
    // service shows the same two rows as a stopped one.
    platform::LocationService::Start();
    EXPECT_EQ(Value(window, "Is Enabled By User"), "False");
    EXPECT_EQ(Value(window, "Status"), "Failed");
    EXPECT_EQ(window.Rows().size(), 2u);
}

TEST_F(InformationWindows, TheGyroscopeAndCompassButtonsSwitchTheirReadingsOnAndOff) {
    // Distinct values are loaded first, so the rows can be matched to the device data and not to
    // defaults.
    ASSERT_TRUE(platform::android::Device::Get().Apply(
        {{"gyroscope", {{"attitude", {0.0, 90.0, 0.0}}, {"gravity", {0.0, -1.0, 0.0}}}},
         {"compass", {{"magneticHeading", 87.5}}}}));
    auto gyroscope = std::make_shared<InputGyroscopeInformationWindow>();
    Show(gyroscope);
    Frame();
    Click(kEnable);
    EXPECT_EQ(Value(*gyroscope, "Enabled"), "True");
    // The Enabled row plus six readings. The count is checked before single rows are looked up.
    ASSERT_EQ(gyroscope->Rows().size(), 7u);
    EXPECT_EQ(Value(*gyroscope, "Attitude"), "(0.0, 90.0, 0.0)");
    EXPECT_EQ(Value(*gyroscope, "Gravity"), "(0.0, -1.0, 0.0)");
    Click(kDisable);
    EXPECT_EQ(gyroscope->Rows().size(), 1u);

    auto compass = std::make_shared<InputCompassInformationWindow>();
    // The compass page has its buttons at the same place, so the same click positions serve after
    // a frame has drawn it.
    Show(compass);
    Frame();
    Click(kEnable);
    // Enabling adds five readings below the Enabled row, and disabling leaves that row alone.
    EXPECT_EQ(Titles(*compass), (std::vector<std::string>{"Enabled", "Heading Accuracy", "Magnetic Heading",
                                                          "Raw Vector", "Timestamp", "True Heading"}));
    EXPECT_EQ(Value(*compass, "Magnetic Heading"), "87.5");
    Click(kDisable);
    EXPECT_EQ(compass->Rows().size(), 1u);
}

TEST_F(InformationWindows, TouchesAreListedWithTheirPhase) {
    InputTouchInformationWindow window;
    EXPECT_EQ(Value(window, "Touch Count"), "0");
    // A queued event takes effect in the next frame, hence the call to Frame before the rows are
    // read.
    platform::Input::Queue(platform::InputEvent::FingerDown(0, {100.0f, 200.0f}));
    Frame();
    EXPECT_EQ(Value(window, "Touch Count"), "1");
    // The queued position comes back in the first and third pairs. The finger has not moved, so
    // the second pair is zero, and the phase is Began in the frame that takes the event in.
    EXPECT_EQ(Value(window, "Touches"), "(100.0, 200.0), (0.0, 0.0), (100.0, 200.0), 1, Began");
    // Lifts the finger and lets a frame take that in, so that no touch is left down when the test
    // ends.
    platform::Input::Queue(platform::InputEvent::FingerUp(0, glm::vec2{100.0f, 200.0f}));
    Frame();
}

TEST_F(InformationWindows, TheQualityToggleIsKeptByThePageAndTheOperationsPageDraws) {
    auto quality = std::make_shared<QualityInformationWindow>();
    Show(quality);
    Frame();
    // The toggle starts off, so the single click below must turn it on. The state is read from the
    // page object, which the test shares with the host.
    EXPECT_FALSE(quality->applyExpensiveChanges());
    // Below the title and the current-level row, the toggle.
    Click({20.0f, 90.0f});
    EXPECT_TRUE(quality->applyExpensiveChanges());
    // These lists come from static functions and need no shown page: 18 + 9 + 8 makes 35 rows.
    EXPECT_EQ(QualityInformationWindow::RenderingRows().size(), 18u);
    EXPECT_EQ(QualityInformationWindow::ShadowsRows().size(), 9u);
    EXPECT_EQ(QualityInformationWindow::OtherRows().size(), 8u);
    Show(std::make_shared<OperationsWindow>());
    RunFrames(2);
    EXPECT_TRUE(platform::gui::GuiFrame::hasDrawing());
}

}  // namespace
