/*
 * Tests the settings page of the debugger host, which keeps the icon place, window rectangle and
 * window scale in PlayerPrefs. Stored values must reach the host when it is made, and changes on
 * the host must reach the store while the page is selected. Further tests operate the page's own
 * buttons and sliders by pointer at fixed places. The last group pushes a layout value out of
 * range and expects the drawn page to bring it back.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "debugger/DebuggerSystem.h"
#include "platform/PlayerPrefs.h"
#include "platform/Rect.h"
#include "platform/Screen.h"
#include "tests/debugger/DebuggerHostFixture.h"

namespace {

using debugger::DebuggerSystem;
using platform::PlayerPrefs;
using platform::Rect;

class SettingsWindow : public debuggertest::DebuggerHostFixture {
protected:
    // The settings page shown in the full window.
    void ShowSettings() {
        // A failed ASSERT here leaves only this helper, not the calling test. The page is drawn
        // for two frames before a test reads values or clicks on it.
        ASSERT_TRUE(host->SelectDebuggerWindow("Other/Settings"));
        host->SetShowFullWindow(true);
        RunFrames(2);
    }
};

TEST_F(SettingsWindow, TheStoredLayoutIsReadBackIntoTheHostAndTheWindowRectangleLogged) {
    // The values have to be stored before MakeHost, because the layout is read while the host is
    // being set up. No icon size is stored, only its place.
    PlayerPrefs::SetFloat("Debugger.Icon.X", 200.0f);
    PlayerPrefs::SetFloat("Debugger.Icon.Y", 300.0f);
    PlayerPrefs::SetFloat("Debugger.Window.X", 50.0f);
    PlayerPrefs::SetFloat("Debugger.Window.Y", 60.0f);
    PlayerPrefs::SetFloat("Debugger.Window.Width", 400.0f);
    PlayerPrefs::SetFloat("Debugger.Window.Height", 400.0f);
    PlayerPrefs::SetFloat("Debugger.Window.Scale", 1.5f);
    MakeHost();
    EXPECT_EQ(host->IconRect(), (Rect{200.0f, 300.0f, 100.0f, 100.0f})) << "the icon keeps its own size";
    EXPECT_EQ(host->WindowRect(), (Rect{50.0f, 60.0f, 400.0f, 400.0f}));
    EXPECT_FLOAT_EQ(host->WindowScale(), 1.5f);
    EXPECT_TRUE(Logged("(x:50.00, y:60.00, width:400.00, height:400.00)"));
}

TEST_F(SettingsWindow, ChangesAreStoredUnderTheDebuggerKeysWhileTheWindowIsSelected) {
    MakeHost();
    ASSERT_TRUE(host->SelectDebuggerWindow("Other/Settings"));
    host->SetIconRect({40.0f, 50.0f, 100.0f, 100.0f});
    // The x, width and height differ from what the host starts with, but the y of 10 does not,
    // which is why no key for it may appear below.
    host->SetWindowRect({30.0f, 10.0f, 600.0f, 500.0f});
    host->SetWindowScale(0.75f);
    Frame();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Icon.X"), 40.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Icon.Y"), 50.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.X"), 30.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width"), 600.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Height"), 500.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Scale"), 0.75f);
    EXPECT_FALSE(PlayerPrefs::HasKey("Debugger.Window.Y")) << "an unchanged value is not written";

    ASSERT_TRUE(host->SelectDebuggerWindow("Information/System"));
    // The width of 700 stays on the host alone until the settings page is selected again and a
    // frame has run; then it is written although nothing changed in between.
    host->SetWindowRect({30.0f, 10.0f, 700.0f, 500.0f});
    Frame();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width"), 600.0f) << "not while another page shows";
    ASSERT_TRUE(host->SelectDebuggerWindow("Other/Settings"));
    Frame();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width"), 700.0f);
}

TEST_F(SettingsWindow, AStoredLayoutSurvivesIntoTheNextHost) {
    MakeHost();
    ASSERT_TRUE(host->SelectDebuggerWindow("Other/Settings"));
    host->SetWindowRect({20.0f, 30.0f, 400.0f, 300.0f});
    Frame();
    // Saving has to come before unloading. With the old host destroyed as well, the rectangle can
    // reach the second host only through the stored preferences.
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    platform::DestroyImmediate(&host->gameObject());
    MakeHost();
    EXPECT_EQ(host->WindowRect(), (Rect{20.0f, 30.0f, 400.0f, 300.0f}));
}

// Places on the settings page in the full window at its default place, in GUI units: the rows' centres,
// the "-" and "+" buttons at the two ends of a slider row, the fourth preset ("2.0x").
constexpr float kWidthRowY = 269.0f;
constexpr float kScaleRowY = 356.0f;
// Both step buttons take their y from the width row, so if the page's rows move, changing the
// row's constant moves both.
constexpr glm::vec2 kMinus{101.0f, kWidthRowY};
constexpr glm::vec2 kPlus{627.0f, kWidthRowY};
constexpr glm::vec2 kPreset2x{290.0f, 412.0f};
constexpr glm::vec2 kResetLayout{330.0f, 461.0f};

TEST_F(SettingsWindow, HeldRepeatButtonsStepTheWidthOncePerFrame) {
    MakeHost();
    ShowSettings();
    Press(kPlus);
    RunFrames(3);
    Release();
    const float raised = host->WindowRect().width;
    // A range is accepted because the press and the release may take frames of their own, each of
    // which can add a step to the three held ones.
    EXPECT_GE(raised, 643.0f);
    EXPECT_LE(raised, 645.0f);
    Press(kMinus);
    RunFrames(3);
    Release();
    EXPECT_LT(host->WindowRect().width, raised);
    EXPECT_FLOAT_EQ(host->WindowRect().height, 600.0f) << "the width row changes only the width";
}

TEST_F(SettingsWindow, APresetButtonSetsTheScaleAndResetLayoutGoesBackToScaleOne) {
    // Has to precede MakeHost: the host picks its starting scale from the screen, and this size
    // gives 2.
    platform::Screen::SetSize(1440, 2560);
    MakeHost();
    ASSERT_FLOAT_EQ(host->WindowScale(), 2.0f);
    // Back to 1 so that the preset's 2 is a real change and not the scale the host began with.
    host->SetWindowScale(1.0f);
    ShowSettings();
    Click(kPreset2x);
    EXPECT_FLOAT_EQ(host->WindowScale(), 2.0f);
    RunFrames(2);
    // The height of 590 takes the window off its default, so the reset has a rectangle to restore
    // as well as a scale.
    host->SetWindowRect({10.0f, 10.0f, 640.0f, 590.0f});
    RunFrames(2);
    Click(kResetLayout);
    EXPECT_FLOAT_EQ(host->WindowScale(), 1.0f) << "1, not the screen's 2";
    EXPECT_EQ(host->WindowRect(), DebuggerSystem::DefaultWindowRect);
}

TEST_F(SettingsWindow, DraggingTheScaleSliderChangesTheScaleWithinItsRange) {
    MakeHost();
    ShowSettings();
    Press({250.0f, kScaleRowY});
    // The pointer ends at x 700, to the right of where the width row has its plus button, so the
    // drag overshoots and the scale still may not pass 4.
    Move({700.0f, kScaleRowY});
    Release();
    EXPECT_GT(host->WindowScale(), 1.0f);
    EXPECT_LE(host->WindowScale(), 4.0f);
}

// A layout value out of range, and where the page's slider row puts it back.
struct ClampCase {
    const char* name;
    // Applied to the host before the settings page is shown.
    std::function<void(DebuggerSystem&)> spoil;
    // Picks the one value of the layout that the case compares.
    std::function<float(const DebuggerSystem&)> read;
    float clamped;
};

class SettingsClamp : public SettingsWindow, public testing::WithParamInterface<ClampCase> {};

// Setting the value alone is not what is tested: the limits belong to the page's sliders, so the
// page must be drawn before the value is read.
TEST_P(SettingsClamp, TheSlidersKeepTheLayoutInRange) {
    MakeHost();
    GetParam().spoil(*host);
    ShowSettings();
    EXPECT_FLOAT_EQ(GetParam().read(*host), GetParam().clamped);
}

// Starts from the default rectangle so that the width is the only value out of range.
Rect WithWidth(float width) {
    Rect rect = DebuggerSystem::DefaultWindowRect;
    rect.width = width;
    return rect;
}
Rect WithHeight(float height) {
    Rect rect = DebuggerSystem::DefaultWindowRect;
    rect.height = height;
    return rect;
}
float Width(const DebuggerSystem& h) {
    return h.WindowRect().width;
}
float Height(const DebuggerSystem& h) {
    return h.WindowRect().height;
}
float Scale(const DebuggerSystem& h) {
    return h.WindowScale();
}

// Each limit is met from both sides: width 100 to 700, height 100 to 1260, scale 0.5 to 4. A width
// of 5000 comes back as 700 and one of 20 as 100. The case name becomes part of the test name, so
// it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Layout, SettingsClamp,
    testing::Values(
        ClampCase{"WidthBeyondTheScreen", [](DebuggerSystem& h) { h.SetWindowRect(WithWidth(5000.0f)); },
                  Width, 700.0f},
        ClampCase{"NarrowWidth", [](DebuggerSystem& h) { h.SetWindowRect(WithWidth(20.0f)); }, Width, 100.0f},
        ClampCase{"HeightBeyondTheScreen", [](DebuggerSystem& h) { h.SetWindowRect(WithHeight(5000.0f)); },
                  Height, 1260.0f},
        ClampCase{"LowHeight", [](DebuggerSystem& h) { h.SetWindowRect(WithHeight(20.0f)); }, Height, 100.0f},
        ClampCase{"HugeScale", [](DebuggerSystem& h) { h.SetWindowScale(10.0f); }, Scale, 4.0f},
        ClampCase{"TinyScale", [](DebuggerSystem& h) { h.SetWindowScale(0.1f); }, Scale, 0.5f}),
    [](const testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

}  // namespace
