/*
 * Drives the tracking-permission entrance and its test panel with a tracking status chosen by the
 * test, then checks the state, the log lines and the calls that reached the fake device. The
 * helper keeps its state in statics, so the fixture resets it around each test. A status change
 * has no effect until something reads it: the helper tests call a refresh themselves, while the
 * panel tests let frames run and wait for the panel to notice. The award and the allowed flag also
 * live in the stored preferences, which outlast a reset of the helper.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/EncryptedFileStore.h"
#include "framework/GlobalData.h"
#include "framework/UserDataPrefs.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Button.h"
#include "sdk/IDFAHelper.h"
#include "sdk/IDFAView.h"
#include "sdk/SDKExtension.h"
#include "tests/sdk/ReportFixture.h"
#include "ui/BuiltinWindow.h"

namespace {

using framework::GlobalData;
using sdk::IDFAHelper;
using sdk::IDFAState;
using Strings = std::vector<std::string>;

// Points into the build tree, so the panel tests need the packed assets to be built first.
const std::string kStreaming = std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";

// The entrance for the game "G" on a fresh phone whose tracking status the test sets.
class IDFATest : public sdk_tests::ReportTest {
protected:
    // The hook reads the status member through this, so a test changes the reported status by
    // plain assignment. It is installed after Reset here and wherever a test resets again.
    void SetUp() override {
        ReportTest::SetUp();
        IDFAHelper::Reset();
        IDFAHelper::TrackState = [this] { return status; };
    }
    void TearDown() override {
        IDFAHelper::Reset();
        platform::Resources::Unmount();
        ReportTest::TearDown();
    }

    // The device answer has to be in place before IsOpen is called, because the switch takes its
    // value from that answer.
    void Review(bool on) {
        Answer("getDesignModeStatic", on ? 1 : 0);
        framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::DesignMode, true);
    }
    // Collects the second argument of each two-argument "IDFAreward" event in call order. It reads
    // the device's call log, so clearing that log also empties this list.
    static Strings Rewards() {
        Strings labels;
        for (const auto& call : device().CallsTo("onEventOnlyOnce"))
            if (call.arguments.size() == 2 && call.arguments[0] == "IDFAreward")
                labels.push_back(call.arguments[1]);
        return labels;
    }

    // As the case names below use it: -1 is undecided, 0 denied, 1 allowed and 2 means there is no
    // identifier.
    std::int32_t status = -1;
};

// The entrance shows only if the online value is "1", review is off and the state still leaves the
// player something to do. An award already received outranks a denial, so status 0 with award 1
// gives ReceiveAward, but a missing identifier outranks the award: status 2 with award 1 gives
// NoIDFA.
TEST_F(IDFATest, TheEntranceShowsOnlyOnlineOutsideReviewWhileAStepIsOpen) {
    struct Case {
        const char* name;
        const char* online;
        bool review;
        std::int32_t status;
        int award;
        bool shown;
        IDFAState state;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"Undecided", "1", false, -1, 0, true, IDFAState::NoOpenIDFA, "IDFA:iDFAState=NoOpenIDFA"},
        {"Allowed", "1", false, 1, 0, true, IDFAState::NoReceiveAward, "IDFA:iDFAState=NoReceiveAward"},
        {"AllowedAndAwarded", "1", false, 1, 1, false, IDFAState::ReceiveAward,
         "IDFA:iDFAState=ReceiveAward"},
        {"DeniedAndAwarded", "1", false, 0, 1, false, IDFAState::ReceiveAward, "IDFA:iDFAState=ReceiveAward"},
        {"NoIdentifier", "1", false, 2, 1, false, IDFAState::NoIDFA, "IDFA:iDFAState=NoIDFA"},
        {"InReview", "1", true, -1, 0, false, IDFAState::NoOpenIDFA, "IDFA:审核状态，不开启入口"},
        {"Switched off", "0", false, -1, 0, false, IDFAState::NoOpenIDFA, "IDFA:在线参数配置错误"},
        {"Not configured", "", false, -1, 0, false, IDFAState::NoOpenIDFA, "IDFA:在线参数配置错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a reset helper, and its online value, review switch and award are
        // all set before the refresh that reads them.
        IDFAHelper::Reset();
        IDFAHelper::TrackState = [&c] { return c.status; };
        OnlineParams({{"IDFA_Game_G", c.online}});
        Review(c.review);
        GlobalData::SetIDFAReceiveAward(c.award);
        // Neighbouring rows expect the same line, so without clearing, a row could pass on the log
        // of the row before it.
        logLines.clear();
        EXPECT_EQ(IDFAHelper::RefreshIDFAEnterState(), c.shown);
        EXPECT_EQ(IDFAHelper::iDFAState, c.state);
        EXPECT_TRUE(Logged(c.line));
    }
}

TEST_F(IDFATest, OnThisPlatformTrackingIsNeverAllowedSoAClickOpensTheSettings) {
    // Removing the fixture's hook leaves the helper with the platform's own answer, which counts
    // as not allowed here.
    IDFAHelper::TrackState = nullptr;
    OnlineParams({{"IDFA_Game_G", "1"}});
    EXPECT_TRUE(IDFAHelper::RefreshIDFAEnterState());
    EXPECT_EQ(IDFAHelper::iDFAState, IDFAState::NoOpenIDFA);
    IDFAHelper::OnIDFAEntranceClick();
    EXPECT_EQ(CallCount("showPreferences"), 1u);
    EXPECT_FALSE(Logged("调用代理层showAllowedUserATTrackStatic:"));
    EXPECT_EQ(Rewards(), Strings{"Click_G"});
}

// The click acts on the state of the last refresh, so each half refreshes first. Status -1 leads
// to the system question, and status 1 gives NoReceiveAward, where a click neither reports nor
// opens anything.
TEST_F(IDFATest, AClickAsksTheSystemWhileUndecidedAndDoesNothingInOtherStates) {
    IDFAHelper::RefreshIDFAState();
    IDFAHelper::OnIDFAEntranceClick();
    EXPECT_TRUE(Logged("调用代理层showAllowedUserATTrackStatic:"));
    EXPECT_EQ(CallCount("showPreferences"), 0u);
    EXPECT_EQ(Rewards(), Strings{"Click_G"});

    status = 1;
    IDFAHelper::RefreshIDFAState();
    // The refresh to allowed reports an event of its own, which would otherwise be counted as
    // coming from the click.
    device().ClearCallLog();
    IDFAHelper::OnIDFAEntranceClick();
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(CallCount("showPreferences"), 0u);
}

// The stored flag follows the status; a withdrawal is reported once it was known to be allowed.
TEST_F(IDFATest, AllowingAndWithdrawingAreReportedAndStored) {
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::NoOpenIDFA);
    EXPECT_TRUE(Rewards().empty()) << "nothing was ever allowed";
    status = 1;
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::NoReceiveAward);
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 1);
    // Going from 1 to 0 is what produces Close_G. The first refresh, with -1 and no stored
    // permission, had nothing to withdraw and stayed silent.
    status = 0;
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::NoOpenIDFA);
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 0);
    EXPECT_EQ(Rewards(), (Strings{"Open_G", "Close_G"}));
    IDFAHelper::ClickIDFAEnterBtn();
    EXPECT_EQ(Rewards().back(), "Show_G");
}

// Receiving the award must write it through at once, since the next step rereads the preferences
// without any explicit save. After a reset and with tracking denied, the stored award alone still
// yields ReceiveAward.
TEST_F(IDFATest, TheAwardIsKeptInThePreferencesAtOnce) {
    status = 1;
    IDFAHelper::RefreshIDFAState();
    IDFAHelper::MarkIDFAOpened();
    IDFAHelper::ReceiveIDFAAward();
    EXPECT_EQ(IDFAHelper::iDFAState, IDFAState::ReceiveAward);
    framework::UserDataPrefs::OnInit();  // what a new process reads back
    EXPECT_EQ(GlobalData::IDFAReceiveAward(), 1);
    IDFAHelper::Reset();
    IDFAHelper::TrackState = [] { return 0; };
    EXPECT_EQ(IDFAHelper::RefreshIDFAState(), IDFAState::ReceiveAward) << "once per installation";
}

// The built-in test panel, placed as a screen would place it.
class IDFAViewTest : public IDFATest {
protected:
    // The panel is loaded from the mounted assets, so the mount must come before Place. The
    // inherited TearDown unmounts them.
    void SetUp() override {
        IDFATest::SetUp();
        ASSERT_TRUE(platform::Resources::Mount(kStreaming)) << "the build packs content/ there";
    }

    // The panel, through its first frame.
    void Place() {
        // The assertions here only leave Place itself, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to avoid going on with a null view.
        platform::SceneObject* panel = ui::BuiltinWindow::Instantiate("UI/IDFAView");
        ASSERT_NE(panel, nullptr);
        view = panel->GetComponent<sdk::IDFAView>();
        ASSERT_TRUE(view);
        // Set before the first frame runs, so that an award granted in that frame would be counted
        // too.
        view->ReceiveAwardCallBack = [this] { ++awards; };
        RunFrames(1);
    }
    // Which of the three controls shows: "open", "receive", "tips".
    Strings Shown() const {
        // The order of these checks fixes the order of the labels the tests compare against.
        Strings shown;
        if (view->btnOpenIDFA->gameObject().activeSelf()) shown.push_back("open");
        if (view->btnReceiveAward->gameObject().activeSelf()) shown.push_back("receive");
        if (view->objReceiveTips->activeSelf()) shown.push_back("tips");
        return shown;
    }

    platform::Ref<sdk::IDFAView> view;
    int awards = 0;
};

// The panel opened without permission, so it grants the award by itself once the status turns to
// allowed, with no collect click. The status is changed without a refresh call: 1.1 s gives the
// panel's own check, due within a second, time to see it.
TEST_F(IDFAViewTest, ThePlayerWhoAllowsTrackingInTheSettingsGetsTheAwardWithinASecond) {
    ASSERT_NO_FATAL_FAILURE(Place());
    EXPECT_EQ(view->startState, IDFAState::NoOpenIDFA);
    EXPECT_EQ(Shown(), Strings{"open"});
    view->btnOpenIDFA->Press();
    EXPECT_EQ(Rewards(), Strings{"Click_G"});
    RunSeconds(3.0);
    EXPECT_EQ(awards, 0) << "still not allowed";

    status = 1;
    RunSeconds(1.1);
    EXPECT_EQ(awards, 1);
    EXPECT_EQ(Shown(), Strings{"tips"});
    EXPECT_EQ(Rewards(), (Strings{"Click_G", "Open_G"}));
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 1);
    // Rereads the preferences, so the next check sees the stored award and not a value left in
    // memory.
    framework::UserDataPrefs::OnInit();
    EXPECT_EQ(GlobalData::IDFAReceiveAward(), 1);
    RunSeconds(3.0);
    EXPECT_EQ(awards, 1) << "the award is granted once";
}

// Permission that existed before the panel opened is not a change, so two seconds pass without an
// award, and one press of the collect button grants it.
TEST_F(IDFAViewTest, APanelOpenedWithTrackingAllowedWaitsForTheCollectButton) {
    status = 1;
    ASSERT_NO_FATAL_FAILURE(Place());
    RunSeconds(2.0);
    EXPECT_EQ(Shown(), Strings{"receive"});
    EXPECT_EQ(awards, 0);
    view->btnReceiveAward->Press();
    EXPECT_EQ(awards, 1);
    EXPECT_EQ(Shown(), Strings{"tips"});
}

// Status 2 offers neither a question nor an award, so all three controls stay hidden even after
// the panel has had time to check again.
TEST_F(IDFAViewTest, WithoutAnAdvertisingIdentifierNothingShows) {
    status = 2;
    ASSERT_NO_FATAL_FAILURE(Place());
    RunSeconds(1.5);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(awards, 0);
}

}  // namespace
