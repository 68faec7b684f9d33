/*
 * Runs the debugger host in a headless GUI world and checks registration, the icon and the full
 * window, tab clicks, layout and scale. MakeHost adds the host and runs the frame in which it
 * starts; frames and pointer input then drive it, and its accessors give the result. The build
 * kind, the screen size and a stored scale are set before that call, so that the host starts with
 * them. Clicks go to fixed GUI coordinates, which hold only for the default window place and the
 * given number of tabs.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/DebugCostomControl.h"
#include "debugger/DebuggerSystem.h"
#include "debugger/ReporterWindow.h"
#include "platform/PlayerPrefs.h"
#include "platform/Screen.h"
#include "platform/gui/GuiFrame.h"
#include "tests/debugger/DebuggerHostFixture.h"
#include "tests/support/CaseName.h"

namespace {

using debugger::DebuggerSystem;
using debuggertest::RecordingWindow;
using platform::PlayerPrefs;
using Names = std::vector<std::string>;

// The tab rows of the full window at its default place: the root's row, then the selected group's row below
// it. Each tab is a fifth of the row when the root has five tabs (four groups and the close tab).
constexpr float kRootRowY = 107.0f;
constexpr float kSecondRowY = 171.0f;
float RootTabX(int index, int tabs = 5) {
    const float width = 624.0f / static_cast<float>(tabs);
    return 18.0f + width * (static_cast<float>(index) + 0.5f);
}

class DebuggerHost : public debuggertest::DebuggerHostFixture {
protected:
    // An empty path means the root, which GetDebuggerWindow can't answer by path. A missing window
    // or one that is no group gives "<no group>", so the comparison fails with a readable name
    // instead of a crash.
    Names NamesAt(const std::string& path) const {
        if (path.empty()) return host->Manager()->DebuggerWindowRoot().GetDebuggerWindowNames();
        auto* group = dynamic_cast<debugger::IDebuggerWindowGroup*>(host->GetDebuggerWindow(path).get());
        return group ? group->GetDebuggerWindowNames() : Names{"<no group>"};
    }
    // The path must lead to a group: the result is dereferenced unchecked, and the reference cast
    // throws std::bad_cast for a plain window.
    int SelectedIndexAt(const std::string& path) const {
        if (path.empty()) return host->Manager()->DebuggerWindowRoot().SelectedIndex();
        return dynamic_cast<debugger::IDebuggerWindowGroup&>(*host->GetDebuggerWindow(path)).SelectedIndex();
    }
    // The last frame lets the full window be drawn before a test clicks its tabs. A failed
    // ASSERT_TRUE returns from this helper only, and the calling test goes on.
    void OpenFullWindow() {
        ClickIcon();
        ASSERT_TRUE(host->ShowFullWindow());
        Frame();
    }
};

TEST_F(DebuggerHost, AReleaseBuildSwitchesTheHostOffShowsNothingAndIgnoresRegistrations) {
    // Replaces the debug answer that SetUp gave, and does so before the host exists.
    DebugBuild(false);
    DebuggerSystem& system = MakeHost();
    EXPECT_FALSE(system.ActiveWindow());
    EXPECT_FALSE(system.gameObject().activeSelf());
    auto window = std::make_shared<RecordingWindow>();
    system.RegisterDebuggerWindow("Tools", window, {});
    EXPECT_FALSE(system.GetDebuggerWindow("Tools"));
    EXPECT_FALSE(system.UnregisterDebuggerWindow("游戏日志"));
    EXPECT_FALSE(system.SelectDebuggerWindow("Other/Settings"));
    EXPECT_EQ(system.Manager()->DebuggerWindowRoot().DebuggerWindowCount(), 0);
    EXPECT_TRUE(window->calls.empty()) << "a window that is ignored is not initialised";
    RunFrames(3);
    EXPECT_FALSE(platform::gui::GuiFrame::hasDrawing()) << "no icon";
}

// Between being added and its first frame the host is already the instance but not yet on. A
// registration in that gap is dropped, not queued, so the window is still absent after the frame.
TEST_F(DebuggerHost, RegistrationsBeforeTheFirstFrameAreIgnored) {
    // Made by hand because MakeHost would already run the first frame.
    host = platform::SceneObject::Create("Reporter")->AddComponent<DebuggerSystem>();
    EXPECT_TRUE(host->Initialized());
    EXPECT_EQ(DebuggerSystem::I(), host.get());
    host->RegisterDebuggerWindow("Tools", std::make_shared<RecordingWindow>(), {});
    Frame();
    EXPECT_TRUE(host->ActiveWindow());
    EXPECT_FALSE(host->GetDebuggerWindow("Tools"));
}

TEST_F(DebuggerHost, TheBuiltInWindowsAreRegisteredUnderTheirPathsInOrder) {
    MakeHost();
    const struct {
        std::string path;
        Names names;
    } groups[] = {
        {"", {"游戏日志", "Information", "Profiler", "Other"}},
        {"Information", {"System", "Environment", "Screen", "Graphics", "Input", "Other"}},
        {"Information/Input", {"Summary", "Touch", "Location", "Acceleration", "Gyroscope", "Compass"}},
        {"Information/Other", {"Scene", "Path", "Time", "Quality", "Web Player"}},
        {"Profiler", {"Summary", "Memory", "Reference Pool"}},
        {"Profiler/Memory",
         {"总览", "All", "贴图", "Mesh", "材质", "Shader", "动画", "音频", "Font", "Text", "序列化"}},
        {"Other", {"Settings", "Operations"}},
    };
    for (const auto& group : groups) EXPECT_EQ(NamesAt(group.path), group.names) << group.path;
    // Compares addresses: the window in the tree is the host's own console window, not a second
    // object.
    EXPECT_EQ(host->GetDebuggerWindow("游戏日志").get(), &host->ConsoleWindow());
    EXPECT_TRUE(host->ConsoleWindow().Initialized) << "registration initialises the window";
}

struct LevelJump {
    void JumpLevel(const std::string& level) { levels.push_back(level); }
    std::vector<std::string> levels;
};

// The first command adds the GM tab at the end of the root, and ExitGame takes it away while the
// built-in tabs keep their order.
TEST_F(DebuggerHost, TheGmPageJoinsBehindTheBuiltInTabsAndLeavesWithTheGame) {
    MakeHost();
    LevelJump jump;
    debugger::DebugCostomControl::AddFunction(
        "跳关", debugger::DebugCostomControl::Callback::Bind(&jump, &LevelJump::JumpLevel), "JumpLevel");
    EXPECT_EQ(NamesAt(""), (Names{"游戏日志", "Information", "Profiler", "Other", "GM"}));
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::ExitGame);
    EXPECT_EQ(NamesAt(""), (Names{"游戏日志", "Information", "Profiler", "Other"}));
}

TEST_F(DebuggerHost, TheIconShowsTheFrameRateAndItsButtonOpensTheFullWindow) {
    MakeHost();
    RunFrames(30);
    EXPECT_NEAR(host->CurrentFps(), 60.0f, 0.01f);
    EXPECT_EQ(host->FpsText(), "<color=#ffffffff><b>FPS: 60.00</b></color>");
    EXPECT_TRUE(platform::gui::GuiFrame::hasDrawing());
    EXPECT_FALSE(host->ShowFullWindow());
    Click({60.0f, 20.0f});
    EXPECT_FALSE(host->ShowFullWindow()) << "the caption drags, it does not open";
    ClickIcon();
    EXPECT_TRUE(host->ShowFullWindow());
}

// The pointer travels (200, 400) in two moves, and the icon's corner follows by the same amount,
// from (10, 10) to (210, 410).
TEST_F(DebuggerHost, DraggingTheIconCaptionMovesTheIcon) {
    MakeHost();
    Press({60.0f, 20.0f});
    Move({160.0f, 220.0f});
    Move({260.0f, 420.0f});
    Release();
    EXPECT_FLOAT_EQ(host->IconRect().x, 210.0f);
    EXPECT_FLOAT_EQ(host->IconRect().y, 410.0f);
}

TEST_F(DebuggerHost, TabsSelectTheWindowsOfEachLevel) {
    MakeHost();
    OpenFullWindow();
    Click({RootTabX(2), kRootRowY});
    EXPECT_EQ(SelectedIndexAt(""), 2);
    // The second row belongs to the group just selected, so a frame has to draw Profiler's tabs
    // before one can be clicked.
    Frame();
    // Profiler's row: Summary, Memory, Reference Pool.
    Click({18.0f + 624.0f / 3.0f * 1.5f, kSecondRowY});
    // Each of the three tabs is 208 wide, so the click at 18 + 208 * 1.5 = 330 lands on Memory,
    // index 1.
    EXPECT_EQ(SelectedIndexAt("Profiler"), 1);
    Click({RootTabX(1), kRootRowY});
    EXPECT_EQ(SelectedIndexAt(""), 1);
    EXPECT_EQ(SelectedIndexAt("Profiler"), 1) << "a level keeps its selection";
}

TEST_F(DebuggerHost, TheCloseTabShowsTheIconAndTheNextOpeningShowsTheSameTab) {
    MakeHost();
    OpenFullWindow();
    Click({RootTabX(3), kRootRowY});
    ASSERT_EQ(SelectedIndexAt(""), 3);
    // The close tab is drawn behind the four groups as tab 4. Clicking it closes the window
    // without storing 4 as the selection, so index 3 survives for the next opening.
    Click({RootTabX(4), kRootRowY});
    EXPECT_FALSE(host->ShowFullWindow());
    EXPECT_EQ(SelectedIndexAt(""), 3);
    Frame();
    OpenFullWindow();
    Frame();
    EXPECT_TRUE(host->ShowFullWindow());
    EXPECT_EQ(SelectedIndexAt(""), 3);
}

// Selecting a window by path does not enter it. The first opening therefore produces OnLeave and
// then OnEnter on the selected window, and a later opening adds neither.
TEST_F(DebuggerHost, OnlyTheFirstOpeningLeavesAndReentersTheSelectedRootWindow) {
    MakeHost();
    auto window = std::make_shared<RecordingWindow>();
    host->RegisterDebuggerWindow("调试", window, {});
    ASSERT_TRUE(host->SelectDebuggerWindow("调试"));
    OpenFullWindow();
    EXPECT_EQ(window->calls, (Names{"Initialize", "OnLeave", "OnEnter"}));
    EXPECT_GT(window->draws, 0);
    // The extra window makes five root tabs, so the close tab is the sixth: each is 104 wide and
    // the click goes to 18 + 104 * 5.5 = 590.
    Click({RootTabX(5, 6), kRootRowY});
    ASSERT_FALSE(host->ShowFullWindow());
    Frame();
    OpenFullWindow();
    Frame();
    EXPECT_EQ(window->calls, (Names{"Initialize", "OnLeave", "OnEnter"}));
}

TEST_F(DebuggerHost, TheSelectedWindowIsUpdatedEveryFrameWhileTheIconShows) {
    MakeHost();
    auto window = std::make_shared<RecordingWindow>();
    host->RegisterDebuggerWindow("调试", window, {});
    // The new window is registered but not selected; index 0 is still the log window, so no update
    // reaches this one.
    RunFrames(3);
    EXPECT_EQ(window->updates, 0);
    host->SelectDebuggerWindow("调试");
    RunFrames(3);
    EXPECT_EQ(window->updates, 3);
    EXPECT_EQ(window->draws, 0) << "drawn only in the full window";
}

// GM is child 4, and its removal leaves four children with the index still at 4, the very place of
// the close tab. The host must fall back to tab 0 rather than take the stale index for a click on
// close.
TEST_F(DebuggerHost, AfterTheSelectedTabIsUnregisteredTheFullWindowOpensOnTheFirstTab) {
    MakeHost();
    host->RegisterDebuggerWindow("GM", std::make_shared<RecordingWindow>(), {});
    ASSERT_TRUE(host->SelectDebuggerWindow("GM"));
    ASSERT_TRUE(host->UnregisterDebuggerWindow("GM"));
    OpenFullWindow();
    RunFrames(2);
    EXPECT_TRUE(host->ShowFullWindow()) << "the stale index is no close tab";
    EXPECT_EQ(SelectedIndexAt(""), 0);
    EXPECT_TRUE(host->ConsoleWindow().show) << "the first tab was entered";
}

// The duplicate is refused as soon as it is added, but its scene object goes only in the next
// frame. The raw pointer is therefore read before Frame and not after it.
TEST_F(DebuggerHost, ASecondHostWarnsAndDestroysItselfAndTheFirstStays) {
    MakeHost();
    auto* second = platform::SceneObject::Create("Reporter (1)")->AddComponent<DebuggerSystem>();
    EXPECT_TRUE(Logged("场景里面有多个日志系统，删除后创建的一个"));
    EXPECT_FALSE(second->Initialized());
    Frame();
    EXPECT_FALSE(platform::SceneObject::Find("Reporter (1)"));
    EXPECT_EQ(DebuggerSystem::I(), host.get());
    EXPECT_TRUE(host->ActiveWindow());
}

TEST_F(DebuggerHost, ResetLayoutGivesTheDefaultsAndScaleOneEvenOnAWideScreen) {
    platform::Screen::SetSize(1440, 2560);
    MakeHost();
    // A width of 1440 over 720 gives 2 at start. ResetLayout goes to 1 all the same, so it does
    // not work the scale out again from the screen.
    ASSERT_FLOAT_EQ(host->WindowScale(), 2.0f);
    host->SetIconRect({300.0f, 300.0f, 100.0f, 100.0f});
    host->SetWindowRect({50.0f, 60.0f, 500.0f, 400.0f});
    host->ResetLayout();
    EXPECT_EQ(host->IconRect(), DebuggerSystem::DefaultIconRect);
    EXPECT_EQ(host->WindowRect(), DebuggerSystem::DefaultWindowRect);
    EXPECT_FLOAT_EQ(host->WindowScale(), 1.0f);
}

// A scale or a stored rectangle that would put the windows past the screen's edge brings them back onto it,
// shrunk to the screen where they are larger, in the GUI units of the scale.
TEST_F(DebuggerHost, TheWindowsStayOnTheScreenAtEveryScale) {
    MakeHost();
    host->SetWindowScale(2.0f);
    host->SetIconRect({500.0f, -20.0f, 100.0f, 100.0f});
    Frame();
    // At scale 2 the 720 by 1280 screen is 360 by 640 units. The window is narrowed to 360 and
    // moved to x 0, while y 10 stays because 10 + 600 fits. The icon goes to x 360 - 100 = 260,
    // and its y of -20 rises to 0.
    EXPECT_EQ(host->WindowRect(), (platform::Rect{0.0f, 10.0f, 360.0f, 600.0f}));
    EXPECT_EQ(host->IconRect(), (platform::Rect{260.0f, 0.0f, 100.0f, 100.0f}));
    host->SetWindowScale(0.5f);
    host->SetWindowRect({1300.0f, 2500.0f, 2000.0f, 400.0f});
    Frame();
    // At scale 0.5 the screen is 1440 by 2560 units: the width of 2000 shrinks to 1440, and y 2500
    // becomes 2560 - 400 = 2160.
    EXPECT_EQ(host->WindowRect(), (platform::Rect{0.0f, 2160.0f, 1440.0f, 400.0f}));
}

// The scale at start: the screen's width over 720, unless a scale is stored.
struct ScaleCase {
    int screenWidth;
    // Left empty, nothing is written to the preferences and the host works the scale out from the
    // width.
    std::optional<float> stored;
    float scale;
};

// GoogleTest finds this overload through the type's namespace and uses it to print a parameter in
// readable form.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << "width " << c.screenWidth;
    if (c.stored) *out << " stored " << *c.stored;
}

class DebuggerHostScale : public DebuggerHost, public testing::WithParamInterface<ScaleCase> {};

TEST_P(DebuggerHostScale, FollowsTheScreenUnlessAScaleIsStored) {
    const ScaleCase& c = GetParam();
    platform::Screen::SetSize(c.screenWidth, c.screenWidth * 16 / 9);
    // Has to be stored before MakeHost, since the host settles its scale at start.
    if (c.stored) PlayerPrefs::SetFloat("Debugger.Window.Scale", *c.stored);
    MakeHost();
    EXPECT_FLOAT_EQ(host->WindowScale(), c.scale);
    EXPECT_EQ(host->IconRect(), DebuggerSystem::DefaultIconRect);
    // The default window needs no fitting in these cases: the screen is 720 units wide at a
    // computed scale, and 1440 / 1.25 = 1152 at the stored one.
    EXPECT_EQ(host->WindowRect(), DebuggerSystem::DefaultWindowRect);
}

// The last two cases share a width of 1440, so only the stored 1.25 can explain why the scale is
// not 2.
INSTANTIATE_TEST_SUITE_P(Screens, DebuggerHostScale,
                         testing::Values(ScaleCase{720, std::nullopt, 1.0f},
                                         ScaleCase{1080, std::nullopt, 1.5f},
                                         ScaleCase{1440, std::nullopt, 2.0f}, ScaleCase{1440, 1.25f, 1.25f}),
                         testing_support::PrintedCaseName());

}  // namespace
