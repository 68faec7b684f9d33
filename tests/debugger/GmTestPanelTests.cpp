/*
 * Drives the GM panel through a simulated host and checks which registered callbacks run and with
 * what text. Tests that need the panel on screen call ShowPanel first, then register callbacks,
 * let a frame pass and click at fixed positions. The function list and the text are reached
 * through static calls, while the recorded results sit in the fixture. The remaining tests cover
 * registration with no viewer, with another view selected and with a hidden host.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/DebuggerSystem.h"
#include "debugger/ReportExtensionGameCustom.h"
#include "debugger/ReporterWindow.h"
#include "platform/PlayerPrefs.h"
#include "tests/debugger/DebuggerHostFixture.h"

namespace {

using debugger::ReportExtensionGameCustom;
using Callback = ReportExtensionGameCustom::Callback;

// Keeps one list for each callback, so a test can tell which button ran, how often and with what
// text.
class Functions {
public:
    void JumpLevel(const std::string& text) { jumps.push_back(text); }
    void AddGold(const std::string& text) { gold.push_back(text); }
    std::vector<std::string> jumps;
    std::vector<std::string> gold;
};

// The panel over the screen below the log viewer's toolbar (2 units of 21.5 down): a space, the hint, the
// text field, a space, "选择测试功能", a space, then the buttons, each followed by a space of 20.
constexpr glm::vec2 kTextField{400.0f, 100.0f};
// Button i is clicked at y = 190 + 44 * i, so the second one lies at 234. The step of 44 includes
// the space of 20 after a button.
constexpr float kFirstButtonY = 190.0f;
constexpr float kButtonStep = 44.0f;

class GmTestPanel : public debuggertest::DebuggerHostFixture {
protected:
    // The log viewer set to the GM view, its tab entered and the full window closed again, so the panel shows
    // over the screen beside the icon.
    void ShowPanel() {
        // Written before MakeHost so that the viewer finds the stored view when it is created.
        platform::PlayerPrefs::SetInt("Reporter_currentView", 4);
        MakeHost();
        ClickIcon();
        RunFrames(2);
        ASSERT_TRUE(host->ConsoleWindow().show);
        host->SetShowFullWindow(false);
        RunFrames(2);
    }
    void ClickFunction(int index) {
        Click({400.0f, kFirstButtonY + kButtonStep * static_cast<float>(index)});
    }
    // Callbacks are bound to the address of this member. A new fixture is made for each test, so
    // both lists start empty.
    Functions functions;
};

TEST_F(GmTestPanel, WithTheGmViewShownTheButtonsRunTheirFunctionsWithTheTextInRegistrationOrder) {
    ShowPanel();
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    ReportExtensionGameCustom::AddFunction("加金币", Callback::Bind(&functions, &Functions::AddGold));
    ASSERT_EQ(ReportExtensionGameCustom::Functions().size(), 2u);
    EXPECT_EQ(ReportExtensionGameCustom::Functions()[0].functionName, "跳关");
    EXPECT_EQ(ReportExtensionGameCustom::Functions()[1].functionName, "加金币");
    EXPECT_TRUE(ReportExtensionGameCustom::I().isUse);
    // Gives the panel a frame with the new buttons before they are clicked.
    Frame();
    // Clicked in reverse order, so a pass shows that a button's place follows registration and not
    // the order of use.
    ClickFunction(1);
    ClickFunction(0);
    EXPECT_EQ(functions.gold, std::vector<std::string>{"1"}) << "the text starts as 1";
    EXPECT_EQ(functions.jumps, std::vector<std::string>{"1"});
    Click(kTextField);
    // Typing adds to the text already there: "1" followed by "2 3" gives "12 3", space included.
    Type("2 3");
    ClickFunction(0);
    EXPECT_EQ(functions.jumps, (std::vector<std::string>{"1", "12 3"})) << "the whole text, as typed";
}

TEST_F(GmTestPanel, ExitGameEmptiesTheListButKeepsTheText) {
    ShowPanel();
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    Frame();
    // Built from the current text rather than from a literal, so the expectation holds whatever
    // the field contains here.
    const std::string typed = ReportExtensionGameCustom::Text() + "7";
    Click(kTextField);
    Type("7");
    // The list is checked straight after the message, with no frame in between: the listener
    // empties it during the send.
    framework::MsgDispatcher::SendMessage(framework::GlobalEventType::ExitGame);
    EXPECT_TRUE(ReportExtensionGameCustom::Functions().empty());
    EXPECT_EQ(ReportExtensionGameCustom::Text(), typed);
    ReportExtensionGameCustom::AddFunction("加金币", Callback::Bind(&functions, &Functions::AddGold));
    Frame();
    // The first position now belongs to the function registered after the exit; the old one must
    // not answer there.
    ClickFunction(0);
    EXPECT_EQ(functions.gold, std::vector<std::string>{typed});
    EXPECT_TRUE(functions.jumps.empty());
}

TEST_F(GmTestPanel, WithTheViewerClosedThePanelDrawsNothingAndIsNotInUse) {
    ShowPanel();
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    // The frame after this call is what brings isUse up to date. The click that follows lands
    // where the button would have been.
    host->ConsoleWindow().OnLeave();
    Frame();
    EXPECT_FALSE(ReportExtensionGameCustom::I().isUse);
    ClickFunction(0);
    EXPECT_TRUE(functions.jumps.empty());
}

TEST_F(GmTestPanel, AnotherViewOfTheLogViewerLeavesThePanelUnused) {
    // ShowPanel is skipped, so the GM view is not selected. A viewer exists all the same, which
    // keeps hasViewer apart from isUse.
    MakeHost();
    ClickIcon();
    RunFrames(2);
    ASSERT_TRUE(host->ConsoleWindow().show);
    EXPECT_FALSE(ReportExtensionGameCustom::I().isUse);
    EXPECT_TRUE(ReportExtensionGameCustom::hasViewer());
}

TEST_F(GmTestPanel, ACallbackRegisteredAgainIsRefusedAndRenamingFindsItsEntry) {
    ShowPanel();
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    // A second Bind to the same object and method counts as the same callback, even under a
    // different name; the first entry stays.
    ReportExtensionGameCustom::AddFunction("再跳", Callback::Bind(&functions, &Functions::JumpLevel));
    ASSERT_EQ(ReportExtensionGameCustom::Functions().size(), 1u);
    ReportExtensionGameCustom::SetFunName(Callback::Bind(&functions, &Functions::JumpLevel), "跳到");
    EXPECT_EQ(ReportExtensionGameCustom::Functions()[0].functionName, "跳到");
    // AddGold was not registered, so renaming it changes nothing and adds no entry.
    ReportExtensionGameCustom::SetFunName(Callback::Bind(&functions, &Functions::AddGold), "无");
    EXPECT_EQ(ReportExtensionGameCustom::Functions()[0].functionName, "跳到");
}

TEST_F(GmTestPanel, WithoutAViewerRegistrationsLeaveNoTraceAndIStillAnswersAPanel) {
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    EXPECT_TRUE(ReportExtensionGameCustom::Functions().empty());
    EXPECT_FALSE(ReportExtensionGameCustom::hasViewer());
    ReportExtensionGameCustom& panel = ReportExtensionGameCustom::I();
    panel.isUse = true;
    // Registering without a viewer must not subscribe to ExitGame either.
    EXPECT_FALSE(framework::MsgDispatcher::HasEventListener(framework::GlobalEventType::ExitGame));
    // A viewer made later is found by the next use.
    MakeHost();
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    EXPECT_TRUE(ReportExtensionGameCustom::hasViewer());
    EXPECT_EQ(ReportExtensionGameCustom::Functions().size(), 1u);
}

TEST_F(GmTestPanel, AReleaseBuildsHiddenHostIsNoViewer) {
    // Set before MakeHost, so the host is created as in a release build.
    DebugBuild(false);
    MakeHost();
    ReportExtensionGameCustom::AddFunction("跳关", Callback::Bind(&functions, &Functions::JumpLevel));
    EXPECT_FALSE(ReportExtensionGameCustom::hasViewer());
    EXPECT_TRUE(ReportExtensionGameCustom::Functions().empty());
}

}  // namespace
