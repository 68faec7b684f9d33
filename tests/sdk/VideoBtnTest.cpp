/*
 * Tests the reward-video buttons against a configuration table that the fixture packs into an
 * asset package and loads like real game data. A button is built from a template with a videoID,
 * looks up its row through VideoBtnManager, and then turns readiness, clicks and rewards into
 * tracking calls and events that the tests read back. The screen buttons, the model buttons and
 * the table cache keep static state that outlives a test, so SetUp and TearDown reset it.
 * Cool-downs and delayed reports depend on simulated time, so the lengths given to RunSeconds are
 * part of what is tested.
 */
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ConfigRead.h"
#include "framework/MsgDispatcher.h"
#include "platform/ComponentRegistry.h"
#include "platform/Instantiate.h"
#include "platform/Template.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "platform/ui/EventData.h"
#include "resources/ResourcesInfo.h"
#include "sdk/ModelVideoBtn.h"
#include "sdk/UIVideoBtn.h"
#include "sdk/VexoVideoBtn.h"
#include "sdk/VideoBtnManager.h"
#include "tests/sdk/ReportFixture.h"

namespace sdk_tests {
namespace {

using sdk::BtnState;
using sdk::UIVideoBtn;
using sdk::VideoBtnManager;
using Strings = std::vector<std::string>;

// A screen button that counts its own success reports.
class CountingVideoBtn : public UIVideoBtn {
public:
    int customReports = 0;

protected:
    // Reached after a rewarded video when the row has an empty ReportLable, as row 3 of the table
    // does.
    void CustomizeReport() override { ++customReports; }
};

}  // namespace
}  // namespace sdk_tests

// Templates create components by this text, so the string passed to NewButton has to match it
// exactly. The registration stands at global scope, hence the namespaces closed before it and
// reopened after it.
QUELLMOOR_COMPONENT("Tests.CountingVideoBtn", sdk_tests::CountingVideoBtn, sdk::UIVideoBtn)

namespace sdk_tests {
namespace {

// The rows are chosen for their differences: row 1 is shown once, row 2 starts hidden, and row 3
// reports again after each video and has no label. The second row with id 1 must lose against the
// first.
constexpr const char* kTable = R"([
  {"id": 1, "videFlag": 0, "showType": 1, "AudioId": -1, "ReportLable": "reward_gold"},
  {"id": 2, "videFlag": 1, "showType": 0, "AudioId": -1, "ReportLable": "revive"},
  {"id": 3, "videFlag": 0, "showType": 2, "AudioId": -1, "ReportLable": ""},
  {"id": 1, "videFlag": 2, "showType": 2, "AudioId": -1, "ReportLable": "second"}
])";

// The SDK for the game "G" with a configuration package holding the video-button table.
class VideoBtnTest : public ReportTest {
protected:
    void SetUp() override {
        // The base comes first because Table writes below the root directory and the frame run
        // needs the SDK in place.
        ReportTest::SetUp();
        // The play cool-downs are static, one pair for screen buttons and one for model buttons.
        // Left running, they would make the next test's first click disappear.
        UIVideoBtn::m_isPlayVideo = false;
        UIVideoBtn::m_PlayVideoTimer = 0.0f;
        sdk::ModelVideoBtn::m_isPlayVideo = false;
        sdk::ModelVideoBtn::m_PlayVideoTimer = 0.0f;
        VideoBtnManager::InvalidateVideoBtnData();
        Table(kTable);
        RunFrames(1);  // the video switch gets its click action at the end of the first frame
        // Wiped last, so that counts and log checks cover only what the test itself causes.
        device().ClearCallLog();
        logLines.clear();
    }
    void TearDown() override {
        // The configuration gives up its package before the packages are unloaded, and the base is
        // taken down last.
        framework::ConfigRead::configRes.reset();
        platform::AssetPackage::UnloadAll(true);
        VideoBtnManager::InvalidateVideoBtnData();
        ReportTest::TearDown();
    }

    // Packs the text as the VideoBtnConfig asset, writes the package to disk, loads it and makes
    // it the current configuration. Rows already read stay in VideoBtnManager, so a new table
    // takes effect only after InvalidateVideoBtnData or InitSDK.
    void Table(const std::string& text) {
        platform::PackageWriter writer("data/config.engine3d");
        writer.AddAsset("VideoBtnConfig", platform::AssetType::TextAsset, "VideoBtnConfig.json", text);
        std::string error;
        const auto bytes = writer.Build(error);
        // Ends only this helper on failure; the calling test records the failure and carries on
        // with the previous configuration.
        ASSERT_TRUE(bytes) << error;
        // Each call gets its own file, config1, config2 and so on, so a new table does not
        // overwrite the file of a package that is still loaded.
        const std::string path = root + "/config" + std::to_string(++files_);
        Put(path, *bytes);
        auto info = std::make_shared<resources::ResourcesInfo>();
        info->SetAssetPackage(platform::AssetPackage::LoadFromFile(path));
        framework::ConfigRead::configRes = info;
    }

    // The C++ type and the type string are two separate statements of the same thing and must
    // agree. Otherwise the component lookup finds nothing of type B.
    template <class B = UIVideoBtn>
    B& NewButton(int videoID, const std::string& type = "sdk.UIVideoBtn") {
        // The videoID is part of the template, so the button has it when it is enabled. That is
        // why tests can check visibility directly after this call, before any frame has run.
        const nlohmann::json tree = {{"name", "VideoBtn" + std::to_string(++buttons_)},
                                     {"transform", {{"type", "Platform.RectTransform"}}},
                                     {"components", {{{"type", type}, {"fields", {{"videoID", videoID}}}}}}};
        const auto original = platform::Template::FromJson("test", tree);
        EXPECT_TRUE(original);
        platform::SceneObject* object = platform::Instantiate(*original);
        B* button = object->GetComponent<B>();
        // A failed expectation does not stop here, and the next line would then dereference null.
        EXPECT_NE(button, nullptr);
        return *button;
    }
    static void Click(platform::Button& button) {
        platform::PointerEventData click;
        // Uses the pointer handler instead of raising onClick directly, so the button's own state
        // and cool-down rules apply.
        button.OnPointerClick(click);
    }
    // The clicks among the video tracking calls.
    static std::size_t Clicks() {
        const auto tracks = Tracks();
        return static_cast<std::size_t>(std::count(tracks.begin(), tracks.end(), "3"));
    }
    static std::vector<std::string> Tracks() {
        // Collects the first argument of each tracking call in order. In these tests "1" and "2"
        // follow a button that is shown and then ready, and "3" follows an accepted click.
        Strings tracks;
        for (const auto& call : device().CallsTo("trackVideoStatic")) tracks.push_back(call.arguments.at(0));
        return tracks;
    }

    // Counts the files and the buttons below, so that names stay distinct within a test.
    int files_ = 0;
    int buttons_ = 0;
};

TEST_F(VideoBtnTest, TheTableIsReadOnceKeepsTheFirstRowOfAnIdAndIsReadAgainAfterAnSdkInitialisation) {
    const auto row = VideoBtnManager::GetVideoBtnData(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ReportLable, "reward_gold");
    EXPECT_EQ(row->showType, sdk::BtnShowType::SingleShow);
    EXPECT_TRUE(Logged("表[视频表]中有相同键(1)"));
    EXPECT_FALSE(VideoBtnManager::GetVideoBtnData(9));
    EXPECT_TRUE(Logged("未找到视频按钮数据===[9]"));
    // Still one read after two lookups: an id that is not found does not cause the table to be
    // read again.
    EXPECT_EQ(CountLogged("videoBtn:读取视频按钮数据"), 1);

    // This row names only its id and label; the fields left out do not keep it from being read.
    Table(R"([{"id": 9, "ReportLable": "new"}])");
    EXPECT_FALSE(VideoBtnManager::GetVideoBtnData(9)) << "kept until invalidated";
    // The initialisation discards the stored rows, so the next lookup reads the table installed
    // above.
    sdk::VexoSDKManager::InitSDK();
    EXPECT_EQ(VideoBtnManager::GetVideoBtnData(9)->ReportLable, "new");
    // The new table replaces the old rows instead of being merged with them.
    EXPECT_FALSE(VideoBtnManager::GetVideoBtnData(1));
}

TEST_F(VideoBtnTest, WithoutAReadableTableNoButtonHasARow) {
    framework::ConfigRead::configRes.reset();
    VideoBtnManager::InvalidateVideoBtnData();
    EXPECT_FALSE(VideoBtnManager::GetVideoBtnData(1));
    EXPECT_TRUE(Logged("videoBtn:配置文件AB资源为null"));
    // A missing configuration does not count as loaded, so the table can still be picked up once
    // there is one.
    EXPECT_FALSE(VideoBtnManager::IsLoaded()) << "tried again at the next lookup";
    // Broken in three ways: JSON cut short, an object in place of the list, and an id that is
    // text. Each counts as loaded with no rows, unlike the missing configuration above, so it is
    // not parsed again on each lookup.
    for (const char* text : {"[{\"id\": 1,", "{}", "[{\"id\": \"x\"}]"}) {
        SCOPED_TRACE(text);
        Table(text);
        VideoBtnManager::InvalidateVideoBtnData();
        EXPECT_FALSE(VideoBtnManager::GetVideoBtnData(1));
        EXPECT_TRUE(VideoBtnManager::IsLoaded());
    }
    auto& button = NewButton(1);
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(VideoBtnTest, AShownButtonFollowsReadinessAndSendsItsFunnelReports) {
    auto& button = NewButton(1);
    EXPECT_TRUE(button.gameObject().activeSelf());
    // This report goes out at once, whereas the tracking calls below are absent after one frame
    // and present after 1.1 seconds.
    EXPECT_EQ(JsonOf("video_show").size(), 1u) << "shown when enabled";
    RunFrames(1);
    EXPECT_EQ(button.btnstate(), BtnState::Active) << "bound to the video switch on its first frame";
    EXPECT_EQ(sdk::VexoSDKManager::Instance().BoundButtons(sdk::SDKOpenFunction::AdsVideo).size(), 1u);
    EXPECT_TRUE(Tracks().empty());
    RunSeconds(1.1);
    EXPECT_EQ(Tracks(), (Strings{"1", "2"}));
    EXPECT_EQ(button.btnReportState, sdk::BtnReportState::Ready);

    sdk::VexoSDKManager::Instance().ChangeVideoBtnState(false);
    EXPECT_EQ(button.btnstate(), BtnState::ActiveNotClick);
    // Hiding by state switches the whole object off, not just its click.
    button.SetButtonState(BtnState::Hide);
    EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(VideoBtnTest, ConditionAndMissingRowButtonsStartHidden) {
    auto& missing = NewButton(42);
    EXPECT_FALSE(missing.gameObject().activeSelf());
    // Without a row the state request is dropped and the button stays at Hide.
    missing.SetButtonState(BtnState::Active);
    EXPECT_EQ(missing.btnstate(), BtnState::Hide) << "a button without a row ignores its state";

    auto& condition = NewButton(2);
    EXPECT_FALSE(condition.gameObject().activeSelf());
    // Row 2 ties visibility to readiness. Not ready leaves the button hidden and ActiveNotClick;
    // once the device is ready, the button appears, turns Active and moves its report state to
    // Ready.
    device().SetVideoReady(false);
    RunSeconds(0.5);
    EXPECT_FALSE(condition.CheckCanShowVideo());
    EXPECT_FALSE(condition.gameObject().activeSelf());
    EXPECT_EQ(condition.btnstate(), BtnState::ActiveNotClick);
    device().SetVideoReady(true);
    RunSeconds(0.5);
    EXPECT_TRUE(condition.CheckCanShowVideo());
    EXPECT_TRUE(condition.gameObject().activeSelf());
    EXPECT_EQ(condition.btnstate(), BtnState::Active);
    EXPECT_EQ(condition.btnReportState, sdk::BtnReportState::Ready);
}

TEST_F(VideoBtnTest, AnActiveClickPlaysTheVideoAndPassesOnItsReward) {
    auto& button = NewButton(1);
    RunFrames(1);
    Strings seen;
    button.AddVideoBtnEvent([&](bool active) { seen.push_back(active ? "click active" : "click idle"); });
    button.AddVideoPlayCallBack([&](bool earned) { seen.push_back(earned ? "reward" : "no reward"); });
    int ordinary = 0;
    button.onClick().Add([&] { ++ordinary; });
    // When this returns, the click and play reports have been sent and the ordinary listener has
    // run; the reward is checked only after more time has passed.
    Click(button);
    EXPECT_EQ(Tracks(), Strings{"3"});
    EXPECT_EQ(JsonOf("video_click").size(), 1u);
    EXPECT_EQ(JsonOf("video_play").size(), 1u);
    EXPECT_EQ(ordinary, 1);
    RunSeconds(1.5);
    EXPECT_EQ(CallCount("showVideoStatic"), 1u);
    // The click listener hears of the click before the play callback hears of the reward.
    EXPECT_EQ(seen, (Strings{"click active", "reward"}));
    EXPECT_EQ(JsonOf("video_success").size(), 1u);
    const auto events = Events();
    // A reward sends two events: a general one carrying the game name G, and one with the game in
    // its name carrying the row's label.
    EXPECT_NE(std::find(events.begin(), events.end(), "onEvent(videoreward|G|1)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "onEvent(videoreward_G|reward_gold|1)"), events.end());
}

// The play cool-down is shared by every screen button; the click cool-down is each button's own.
TEST_F(VideoBtnTest, CoolDownsDropClicksWithTheirLogLines) {
    auto& first = NewButton(1);
    auto& second = NewButton(1);
    RunFrames(1);
    Click(first);
    // The play cool-down lasts 5 seconds. After 2 of them the other button's click is refused with
    // 3 left in the log; 3.5 seconds later, at 5.5, the same click is accepted.
    RunSeconds(2.0);
    Click(second);
    EXPECT_TRUE(Logged("目前正处于视频播放CD中:3"));
    EXPECT_EQ(Clicks(), 1u) << "a dropped click reports nothing";
    RunSeconds(3.5);
    Click(second);
    EXPECT_EQ(Clicks(), 2u);

    std::vector<bool> clicks;
    auto& idle = NewButton(1);
    RunFrames(1);
    idle.SetButtonState(BtnState::ActiveNotClick);
    idle.AddVideoBtnEvent([&](bool active) { clicks.push_back(active); });
    RunSeconds(0.5);  // the second button's video goes out
    // Cleared once the second button's video is out, so the zero checked at the end belongs to the
    // idle button alone.
    device().ClearCallLog();
    // The second button's play has started the shared cool-down. Without this reset the idle
    // button's click would be dropped for that reason, and its own rules would go untested.
    UIVideoBtn::m_isPlayVideo = false;
    Click(idle);
    RunSeconds(0.5);
    // Only half a second after the last click, so the button's own click cool-down drops it and
    // the listener has heard a single click, reported as not active.
    Click(idle);
    EXPECT_TRUE(Logged("目前正处于视频点击CD中0.5"));
    EXPECT_EQ(clicks, std::vector<bool>{false});
    RunSeconds(1.0);
    EXPECT_EQ(CallCount("showVideoStatic"), 0u) << "an inactive button plays nothing";
}

TEST_F(VideoBtnTest, AMultipleShowButtonReportsAgainAfterEachVideoAndAnUnlabelledOneReportsItself) {
    auto& button = NewButton<CountingVideoBtn>(3, "Tests.CountingVideoBtn");
    RunFrames(1);
    RunSeconds(1.1);
    ASSERT_EQ(Tracks(), (Strings{"1", "2"}));
    Click(button);
    RunSeconds(1.5);
    // With an empty label the button's own report takes the place of the labelled event; the
    // general reward event is still sent.
    EXPECT_EQ(button.customReports, 1);
    const auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "onEvent(videoreward|G|1)"), events.end());
    // Finding the prefix at position 0 means "starts with". The trailing underscore keeps the
    // general videoreward event out of the count.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("onEvent(videoreward_", 0) == 0; }),
              0);
    RunSeconds(1.1);
    // The second "1" comes without the button being hidden and shown again, because row 3 starts
    // over after a video.
    EXPECT_EQ(Tracks(), (Strings{"1", "2", "3", "1"})) << "the funnel starts again after the video";
    RunSeconds(1.5);
    EXPECT_EQ(Tracks(), (Strings{"1", "2", "3", "1", "2"})) << "ready again once the next video has loaded";
}

TEST_F(VideoBtnTest, AVexoVideoButtonClicksByItsState) {
    auto* object = platform::SceneObject::Create("Vexo");
    auto* button = object->AddComponent<sdk::VexoVideoBtn>();
    int ordinary = 0;
    int notReady = 0;
    button->onClick().Add([&] { ++ordinary; });
    button->TSonClick->Add([&] { ++notReady; });
    // The expected numbers are running totals. Active raises the ordinary count to 1,
    // ActiveNotClick raises only the other one, and Hide raises neither.
    for (const auto& [state, clicks, tells] :
         {std::tuple{BtnState::Active, 1, 0}, std::tuple{BtnState::ActiveNotClick, 1, 1},
          std::tuple{BtnState::Hide, 1, 1}}) {
        button->SetButtonState(state);
        Click(*button);
        EXPECT_EQ(ordinary, clicks);
        EXPECT_EQ(notReady, tells);
    }
}

// A submit is the ordinary one in every state, and says so in the log.
TEST_F(VideoBtnTest, AVexoVideoButtonSubmitsOrdinarilyAndLogsIt) {
    auto* button = platform::SceneObject::Create("Vexo")->AddComponent<sdk::VexoVideoBtn>();
    int ordinary = 0;
    int notReady = 0;
    button->onClick().Add([&] { ++ordinary; });
    button->TSonClick->Add([&] { ++notReady; });
    platform::BaseEventData data(nullptr);
    for (const BtnState state : {BtnState::Active, BtnState::ActiveNotClick, BtnState::Hide}) {
        button->SetButtonState(state);
        button->OnSubmit(data);
    }
    // One per state, whereas the pointer click in the test before reaches the ordinary listeners
    // only while Active.
    EXPECT_EQ(ordinary, 3);
    EXPECT_EQ(notReady, 0);
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "VexoVideoBtn+OnSubmit"), 3);
}

TEST_F(VideoBtnTest, AModelButtonFollowsTheVideoStatusMessageAndHasItsOwnPlayCoolDown) {
    const nlohmann::json tree = {
        {"name", "Chest"}, {"components", {{{"type", "sdk.ModelVideoBtn"}, {"fields", {{"videoID", 1}}}}}}};
    platform::SceneObject* object = platform::Instantiate(*platform::Template::FromJson("test", tree));
    auto& model = *object->GetComponent<sdk::ModelVideoBtn>();
    auto& screen = NewButton(1);
    RunFrames(1);
    EXPECT_EQ(model.btnstate(), BtnState::Active);
    EXPECT_TRUE(sdk::VexoSDKManager::Instance().BoundButtons(sdk::SDKOpenFunction::AdsVideo).size() == 1u)
        << "only the screen button is bound";

    // Status "1" and a text that is no number both make the button inactive; only "2" in this list
    // makes it active. Starting from Active, the first message already has to change something.
    for (const auto& [status, state] :
         {std::pair{"1", BtnState::ActiveNotClick}, std::pair{"x", BtnState::ActiveNotClick},
          std::pair{"2", BtnState::Active}}) {
        framework::MsgDispatcher::SendMessage("VideoButtonStatus",
                                              framework::MsgDispatcher::Args(std::string(status)));
        EXPECT_EQ(model.btnstate(), state) << status;
    }
    Click(screen);
    // Clicked right after the screen button, with no time in between, so a shared play cool-down
    // would have refused it.
    model.ClickVideoBtn();
    EXPECT_EQ(Clicks(), 2u) << "the screen buttons' play cool-down does not hold the model button back";
    EXPECT_FALSE(Logged("目前正处于视频播放CD中"));

    framework::MsgDispatcher::SendMessage("VideoButtonStatus",
                                          framework::MsgDispatcher::Args(std::string("0")));
    EXPECT_FALSE(object->activeSelf());
    // The message sent next finds the model gone. A listener still registered for it would run on
    // a destroyed object, so getting through without a crash is the check.
    platform::DestroyImmediate(object);
    framework::MsgDispatcher::SendMessage("VideoButtonStatus",
                                          framework::MsgDispatcher::Args(std::string("2")));
}

// What sets the model button apart from the screen button: no row check on its state, no click while videos
// are not offered, and a play cool-down shared with the other model buttons.
TEST_F(VideoBtnTest, AModelButtonKeepsItsOwnRules) {
    auto& missing = NewButton<sdk::ModelVideoBtn>(42, "sdk.ModelVideoBtn");
    // There is no row 42, yet the state is taken, where the screen button would have stayed at
    // Hide.
    missing.SetButtonState(BtnState::ActiveNotClick);
    EXPECT_EQ(missing.btnstate(), BtnState::ActiveNotClick);

    auto& first = NewButton<sdk::ModelVideoBtn>(1, "sdk.ModelVideoBtn");
    auto& second = NewButton<sdk::ModelVideoBtn>(1, "sdk.ModelVideoBtn");
    auto& screen = NewButton(1);
    RunFrames(1);
    // Both kinds are told that videos are not offered; only the model button refuses the click
    // because of it.
    first.IsCanShowAdsVideo = false;
    screen.IsCanShowAdsVideo = false;
    first.ClickVideoBtn();
    EXPECT_EQ(Clicks(), 0u) << "refused while videos are not offered";
    Click(screen);
    EXPECT_EQ(Clicks(), 1u) << "the screen button asks only for its row";

    first.IsCanShowAdsVideo = true;
    first.ClickVideoBtn();
    // Refused, since the first model button has just started the cool-down they share. No time has
    // passed, so the log gives the full 5 seconds, and the total of 2 is one screen click plus one
    // model click.
    second.ClickVideoBtn();
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_TRUE(Logged("目前正处于视频播放CD中:5"));
}

// A press on the model's collider clicks it, unless the scene switched that off.
TEST_F(VideoBtnTest, APressOnTheModelClicksItWhileItUsesThePress) {
    const nlohmann::json tree = {
        {"name", "Chest"},
        {"components",
         {{{"type", "sdk.ModelVideoBtn"}, {"fields", {{"videoID", 1}, {"UseThisMousDwon", false}}}}}}};
    platform::SceneObject* object = platform::Instantiate(*platform::Template::FromJson("test", tree));
    auto& model = *object->GetComponent<sdk::ModelVideoBtn>();
    EXPECT_FALSE(model.UseThisMousDwon) << "read from the scene";
    RunFrames(1);
    // The handler is called directly, so the test does not depend on a camera or on hitting the
    // collider.
    model.OnMouseDown();
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_FALSE(Logged("点击OnMouseDown"));

    // The flag is looked at on each press, so changing it on a live model takes effect at once.
    model.UseThisMousDwon = true;
    model.OnMouseDown();
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_TRUE(Logged("点击OnMouseDown"));
    EXPECT_TRUE(NewButton<sdk::ModelVideoBtn>(1, "sdk.ModelVideoBtn").UseThisMousDwon) << "on by default";
}

}  // namespace
}  // namespace sdk_tests
