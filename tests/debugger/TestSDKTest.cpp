/*
 * Tests the SDK test panel, built from a JSON template whose fields name the child objects they
 * are bound to. Video status arrives as a dispatched message, while the other actions are started
 * by calling the panel's button methods directly. Results are read from the panel's texts, the
 * state of its play button, the log and the recorded platform calls. The fixture builds a new
 * panel for every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/TestSDK.h"
#include "framework/MsgDispatcher.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/ui/Dropdown.h"
#include "tests/sdk/ReportFixture.h"

namespace {

using debugger::TestSDK;

// The SDK test panel with its texts, play button and input fields, as a test scene lays it out.
constexpr const char* kPanel = R"({"name": "TestSDK", "transform": {"type": "Platform.RectTransform"},
  "components": [{"type": "debugger.TestSDK", "fields": {
      "canPlayVideo": "CanPlay", "videoButtonStatus": "Status", "PlayVideoBack": "Back",
      "BtnPlayVideo": "Play", "ReportEventKey": "Key", "ReportEventLabel": "Label",
      "ReportEventCount": "Count", "ReportGameTimeKey": "TimeKey", "ReportGameTime": "Time",
      "ReportGameTimeLabel": "TimeLabel"}}],
  "children": [
    {"name": "CanPlay", "transform": {"type": "Platform.RectTransform"}, "components": [{"type": "Platform.Text"}]},
    {"name": "Status", "transform": {"type": "Platform.RectTransform"}, "components": [{"type": "Platform.Text"}]},
    {"name": "Back", "transform": {"type": "Platform.RectTransform"}, "components": [{"type": "Platform.Text"}]},
    {"name": "Play", "transform": {"type": "Platform.RectTransform"}, "components": [{"type": "Platform.Button"}]},
    {"name": "Key", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.InputField"}]},
    {"name": "Label", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.InputField"}]},
    {"name": "Count", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.InputField"}]},
    {"name": "TimeKey", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.InputField"}]},
    {"name": "Time", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.InputField"}]},
    {"name": "TimeLabel", "transform": {"type": "Platform.RectTransform"},
     "components": [{"type": "Platform.InputField"}]}]})";

class TestSDKTest : public sdk_tests::ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // panel without checking it again.
        const auto tree = platform::Template::Parse("TestSDK", kPanel);
        ASSERT_TRUE(tree);
        panel = platform::Instantiate(*tree)->GetComponent<TestSDK>();
        ASSERT_NE(panel, nullptr);
        // Lets the panel live through one frame before a message or a button call reaches it.
        RunFrames(1);
    }

    platform::Button& Play() const { return *panel->BtnPlayVideo(); }
    // Goes through the dispatcher and not the panel, so it also checks that the panel listens for
    // this message name.
    void Status(const std::string& status) {
        framework::MsgDispatcher::SendMessage("VideoButtonStatus", framework::MsgDispatcher::Args(status));
    }

    // Belongs to its scene object; the fixture only borrows it.
    TestSDK* panel = nullptr;
};

TEST_F(TestSDKTest, TheSdkStatusShowsItsTextAndSetsThePlayButton) {
    struct Case {
        const char* status;
        bool clickableBefore;
        bool shown;
        bool clickable;
    };
    // Only "1" and "2" decide whether the button can be clicked: "1" turns it off and "2" turns it
    // on. With "3", an empty text or an unknown word it is shown and stays as clickable as before,
    // which is why "3" appears with both starting states. "0" is the one status that leaves it
    // hidden.
    const std::vector<Case> cases = {{"0", true, false, true},     {"1", true, true, false},
                                     {"2", false, true, true},     {"3", false, true, false},
                                     {"3", true, true, true},      {"", true, true, true},
                                     {"Ready", false, true, false}};
    for (const auto& c : cases) {
        // Every round begins with a hidden button and a known clickable state, so nothing carries
        // over from the previous status.
        Play().gameObject().SetActive(false);
        Play().SetInteractable(c.clickableBefore);
        Status(c.status);
        EXPECT_EQ(panel->videoButtonStatus()->text(), std::string("SDK发送的按钮状态===") + c.status);
        EXPECT_EQ(Play().gameObject().activeSelf(), c.shown) << "status '" << c.status << "'";
        EXPECT_EQ(Play().interactable(), c.clickable) << "status '" << c.status << "'";
    }
}

TEST_F(TestSDKTest, AStatusMessageWithoutArgumentsChangesNothing) {
    // The button is hidden first because any handled status other than "0" would show it, which
    // would give away a message wrongly acted upon.
    Play().gameObject().SetActive(false);
    framework::MsgDispatcher::SendMessage("VideoButtonStatus");
    EXPECT_EQ(panel->videoButtonStatus()->text(), "");
    EXPECT_FALSE(Play().gameObject().activeSelf());
}

TEST_F(TestSDKTest, ThePlayButtonFollowsVideoReadiness) {
    // Covers switching on as well as off again, so a button that merely keeps its first state
    // would fail.
    for (const bool ready : {false, true, false}) {
        device().SetVideoReady(ready);
        panel->Btn_CheckVideoReady();
        EXPECT_EQ(Play().interactable(), ready);
    }
    EXPECT_TRUE(Logged("CheckVideoReady"));
}

TEST_F(TestSDKTest, AVideoOfTheChosenFlagReportsItsResult) {
    auto* choice = platform::SceneObject::Create("Flags")->AddComponent<platform::Dropdown>();
    choice->AddOptions(std::vector<std::string>{"Flag1", "Flag2", "Flag3"});
    // Selects "Flag2", but what the panel reports as the video's flag is the zero-based index 1,
    // not the option's text.
    choice->SetValueWithoutNotify(1);
    panel->Btn_PlayVideo(*choice);
    // The result does not come from within the button call; time has to run before the text is
    // filled in.
    RunSeconds(1.5);
    EXPECT_EQ(panel->PlayVideoBack()->text(), "播放视频结果:视频标识[1]  结果[True]");
    // Calling the callback directly covers the failed result, and its text replaces the earlier
    // one instead of being added to it.
    panel->PlayVideCallBack("2", false);
    EXPECT_EQ(panel->PlayVideoBack()->text(), "播放视频结果:视频标识[2]  结果[False]");
}

TEST_F(TestSDKTest, TheReportButtonSendsTheTypedEventWithACountOfZeroForNonNumbers) {
    struct Case {
        const char* count;
        const char* logged;
    };
    // The last count is a number but exceeds 2147483647, the most a 32-bit integer holds, and it
    // is reported as 0 just like "x1" and the empty field.
    for (const Case c : {Case{"12", "--count[12]"}, Case{"x1", "--count[0]"}, Case{"", "--count[0]"},
                         Case{"99999999999", "--count[0]"}}) {
        panel->ReportEventKey()->SetText("tester");
        panel->ReportEventLabel()->SetText("panel");
        panel->ReportEventCount()->SetText(c.count);
        // Three cases expect the same "--count[0]" line, so without clearing, an earlier one could
        // satisfy a later check.
        logLines.clear();
        panel->Btn_ReportEvent();
        EXPECT_TRUE(Logged("tester")) << c.count;
        EXPECT_TRUE(Logged(c.logged)) << "count '" << c.count << "'";
    }
}

TEST_F(TestSDKTest, BannerAndInterstitialButtonsLogAndAskTheAdsManager) {
    // The position passed in has to show up in the log line as "Pos2".
    panel->Btn_ShowBanner(2);
    panel->Btn_HideBanner();
    panel->Btn_ShowInterst();
    EXPECT_TRUE(Logged("显示Banner：Pos2"));
    EXPECT_TRUE(Logged("HideBanne"));
    EXPECT_TRUE(Logged("ShowInterst"));
    // Hiding must reach the platform side as well as the log; further calls beyond the first are
    // allowed.
    EXPECT_GE(CallCount("hideBannerStatic"), 1u);
}

}  // namespace
