/*
 * Checks the GM page, which gives every registered tester command a button that runs it with the
 * text of one shared field. DebugCostomControl::AddFunction stores the command and, when it has to
 * create the page, registers it at "GM" with the live host. ExitGame removes the page, the
 * commands and the listener again. The commands and the text are static state, so SetUp prepares
 * the build answer and the host before any command is added, and TearDown sends ExitGame.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/DebugCostomControl.h"
#include "debugger/DebuggerHostLink.h"
#include "debugger/DebuggerManager.h"
#include "framework/AppSetting.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "platform/SceneObject.h"
#include "platform/android/Device.h"
#include "sdk/SDKToolManager.h"
#include "tests/debugger/DebuggerPageFixture.h"

namespace {

using debugger::DebugCostomControl;
using framework::MsgDispatcher;

// The host's side of registration: its window tree, which takes windows only once it is on.
class Host : public debugger::DebuggerHostLink {
public:
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<debugger::IDebuggerWindow> window,
                                const std::vector<std::any>& args) override {
        // While off, the host drops the window without a word; it is not kept for later.
        if (active) manager.RegisterDebuggerWindow(path, std::move(window), args);
    }
    bool UnregisterDebuggerWindow(const std::string& path) override {
        return active && manager.UnregisterDebuggerWindow(path);
    }
    std::shared_ptr<debugger::IDebuggerWindow> Page() const { return manager.GetDebuggerWindow("GM"); }

    debugger::DebuggerManager manager;
    bool active = true;
};

// A tester command: remembers what it was run with.
class Commands {
public:
    void JumpLevel(const std::string& text) { jumps.push_back(text); }
    void AddGold(const std::string& text) { gold.push_back(text); }
    std::vector<std::string> jumps;
    std::vector<std::string> gold;
};

// The page's rows: two labels and the text field above the commands, each command's button 24 high with
// 5 of space below it.
constexpr glm::vec2 kTextField{300.0f, 70.0f};
constexpr float kFirstButtonY = 114.0f;
constexpr float kButtonStep = 37.0f;

class GmCommandWindow : public debuggertest::DebuggerPageFixture {
protected:
    // The event table is cleared before the test adds commands, because the page listens for
    // ExitGame. The build answer and the live host have to be there by the first AddFunction.
    void SetUp() override {
        DebuggerPageFixture::SetUp();
        MsgDispatcher::ClearEvent();
        DebugBuild(true);
        debugger::DebuggerHostLink::SetLive(&host);
    }
    void TearDown() override {
        // Sent while the host and the command object still exist, so that no callback bound to
        // this fixture stays in the static command list for the next test.
        MsgDispatcher::SendMessage(framework::GlobalEventType::ExitGame);
        platform::android::Device::Get().Reset();
        DebuggerPageFixture::TearDown();
    }
    // A later call replaces the answer, which is how a test turns the debug build from SetUp into
    // a release build.
    static void DebugBuild(bool debug) {
        platform::android::Device::Get().SetAnswer("isDebugVersion", debug);
        platform::SceneObject::Create("VexoSDKManager")->AddComponent<sdk::SDKToolManager>();
    }
    // Expects a registered page. If there is none, ASSERT_TRUE leaves this helper only, and the
    // test goes on without a page on show.
    void ShowGmPage() {
        auto page = host.Page();
        ASSERT_TRUE(page);
        Show(page);
        Frame();
        Frame();
    }
    // Command 0 is clicked at y 114 and command 1 at 114 + 37 = 151.
    void ClickCommand(int index) { Click({200.0f, kFirstButtonY + kButtonStep * static_cast<float>(index)}); }

    Host host;
    Commands commands;
};

TEST_F(GmCommandWindow, TheFirstCommandRegistersThePageAtGmAndEachButtonRunsItsCommandWithTheText) {
    DebugCostomControl::AddFunction(
        "跳关", platform::Delegate<void(const std::string&)>::Bind(&commands, &Commands::JumpLevel),
        "JumpLevel");
    DebugCostomControl::AddFunction(
        "加金币", platform::Delegate<void(const std::string&)>::Bind(&commands, &Commands::AddGold),
        "AddGold");
    EXPECT_EQ(host.manager.DebuggerWindowRoot().GetDebuggerWindowNames(), std::vector<std::string>{"GM"});
    ASSERT_EQ(DebugCostomControl::Commands().size(), 2u);
    EXPECT_EQ(DebugCostomControl::Commands()[0].functionName, "跳关");
    EXPECT_EQ(DebugCostomControl::Commands()[1].functionName, "加金币");
    ShowGmPage();
    // Clicked in the reverse of the registration order; each list then shows that a button runs
    // its own command.
    ClickCommand(1);
    ClickCommand(0);
    EXPECT_EQ(commands.gold, std::vector<std::string>{"1"}) << "the text starts as 1";
    EXPECT_EQ(commands.jumps, std::vector<std::string>{"1"});
}

TEST_F(GmCommandWindow, AButtonPassesTheTypedTextAsTyped) {
    DebugCostomControl::AddFunction(
        "跳关", platform::Delegate<void(const std::string&)>::Bind(&commands, &Commands::JumpLevel),
        "JumpLevel");
    ShowGmPage();
    Click(kTextField);
    // The field starts as "1" and the typing goes behind it, which gives "12 30". The space
    // reaches the command unchanged.
    Type("2 30");
    EXPECT_EQ(DebugCostomControl::Text(), "12 30");
    ClickCommand(0);
    EXPECT_EQ(commands.jumps, std::vector<std::string>{"12 30"});
    // The text outlives the game's exit; the commands do not.
    MsgDispatcher::SendMessage(framework::GlobalEventType::ExitGame);
    DebugCostomControl::AddFunction(
        "加金币", DebugCostomControl::Callback::Bind(&commands, &Commands::AddGold), "AddGold");
    EXPECT_EQ(DebugCostomControl::Text(), "12 30");
    ShowGmPage();
    Click(kTextField);
    // "12 30" has five characters, so four backspaces leave "1". Each one gets a frame of its own.
    for (int i = 0; i < 4; ++i) {
        Type("\b");
        Frame();
    }
    EXPECT_EQ(DebugCostomControl::Text(), "1");
}

// A command is known by its object and method, not by its label: a second label for the same pair
// is logged and dropped, and the first label stays.
TEST_F(GmCommandWindow, TheSameMethodOnTheSameObjectRegisteredAgainIsLoggedAndKeptOnce) {
    using Callback = DebugCostomControl::Callback;
    DebugCostomControl::AddFunction("跳关", Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    DebugCostomControl::AddFunction("再跳", Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    EXPECT_TRUE(Logged("当前已经注册过 JumpLevel"));
    ASSERT_EQ(DebugCostomControl::Commands().size(), 1u);
    EXPECT_EQ(DebugCostomControl::Commands()[0].functionName, "跳关");
    Commands other;
    DebugCostomControl::AddFunction("跳关", Callback::Bind(&other, &Commands::JumpLevel), "JumpLevel");
    EXPECT_EQ(DebugCostomControl::Commands().size(), 2u) << "another object's method is another command";
    // Finds the command by its callback and changes only the label; the entry bound to the other
    // object has the same method but is not the one meant.
    DebugCostomControl::SetFunName(Callback::Bind(&commands, &Commands::JumpLevel), "跳到");
    EXPECT_EQ(DebugCostomControl::Commands()[0].functionName, "跳到");
}

TEST_F(GmCommandWindow, ExitGameRemovesThePageAndTheNextCommandBringsItBackAlone) {
    using Callback = DebugCostomControl::Callback;
    DebugCostomControl::AddFunction("跳关", Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    // Holding the old page keeps its memory in use, so the new page can't get the same address and
    // the inequality below is meaningful.
    const auto first = host.Page();
    MsgDispatcher::SendMessage(framework::GlobalEventType::ExitGame);
    EXPECT_FALSE(host.Page());
    EXPECT_FALSE(DebugCostomControl::isInitialized());
    // The listener goes with the page, and the next command starts from nothing instead of adding
    // a second listener.
    EXPECT_FALSE(MsgDispatcher::HasEventListener(framework::GlobalEventType::ExitGame));
    DebugCostomControl::AddFunction("加金币", Callback::Bind(&commands, &Commands::AddGold), "AddGold");
    ASSERT_TRUE(host.Page());
    EXPECT_NE(host.Page(), first) << "a fresh page";
    ASSERT_EQ(DebugCostomControl::Commands().size(), 1u);
    EXPECT_EQ(DebugCostomControl::Commands()[0].functionName, "加金币");
    ShowGmPage();
    ClickCommand(0);
    EXPECT_EQ(commands.gold, std::vector<std::string>{"1"});
    EXPECT_TRUE(commands.jumps.empty());
}

TEST_F(GmCommandWindow, ThePageReadBeforeAnyCommandSaysNoneIsRegistered) {
    // Reading the instance is enough to create the page and register it with the host; no command
    // is needed.
    const auto page = DebugCostomControl::I();
    ASSERT_TRUE(page);
    EXPECT_EQ(host.Page(), page);
    ShowGmPage();
    // Nothing but the label, half the screen height (640) down: no text field where it would be.
    Click(kTextField);
    Type("5");
    // The click and the typed 5 found no field, so the text keeps its starting value.
    EXPECT_EQ(DebugCostomControl::Text(), "1");
    EXPECT_TRUE(DebugCostomControl::Commands().empty());
}

TEST_F(GmCommandWindow, AReleaseBuildLeavesNoTrace) {
    DebugBuild(false);
    DebugCostomControl::AddFunction(
        "跳关", DebugCostomControl::Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    // The same command a second time: a debug build would log it as registered already, but a
    // release build turns back before that check, so nothing is logged.
    DebugCostomControl::AddFunction(
        "跳关", DebugCostomControl::Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    EXPECT_FALSE(DebugCostomControl::isInitialized());
    EXPECT_FALSE(host.Page());
    EXPECT_FALSE(MsgDispatcher::HasEventListener(framework::GlobalEventType::ExitGame));
    EXPECT_FALSE(Logged("当前已经注册过"));
}

TEST_F(GmCommandWindow, WithoutALiveHostRegistrationIsIgnored) {
    // Takes away the host that SetUp made live. Without one the command itself is dropped, not
    // only the page.
    debugger::DebuggerHostLink::SetLive(nullptr);
    DebugCostomControl::AddFunction(
        "跳关", DebugCostomControl::Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    EXPECT_FALSE(DebugCostomControl::isInitialized());
    EXPECT_TRUE(DebugCostomControl::Commands().empty());
}

// A host that is live but off differs from no host at all: the command is stored, while the host
// drops the page. Switching the host on afterwards does not bring the page in.
TEST_F(GmCommandWindow, ACommandRegisteredBeforeTheHostIsOnIsKeptButThePageIsNotRegistered) {
    host.active = false;
    DebugCostomControl::AddFunction(
        "跳关", DebugCostomControl::Callback::Bind(&commands, &Commands::JumpLevel), "JumpLevel");
    EXPECT_EQ(DebugCostomControl::Commands().size(), 1u);
    host.active = true;
    EXPECT_FALSE(host.Page());
}

}  // namespace
