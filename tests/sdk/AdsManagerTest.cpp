/*
 * Exercises the ads manager's videos, interstitials, banners and advert removal against a
 * simulated phone. The fixture writes framework messages and video results down as short texts, so
 * a test can compare their order and number as well as their content. A test makes a request or
 * injects a phone callback, lets simulated time pass, and then checks the native calls, the
 * recorded texts and the global state. The waits matter: a video starts after a delay, requests
 * are spaced apart, and an interstitial's pause ends by itself.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/GlobalData.h"
#include "framework/MsgDispatcher.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "sdk/AdsManager.h"
#include "sdk/SDKExtension.h"
#include "tests/sdk/ReportFixture.h"

namespace sdk_tests {
namespace {

using sdk::VideFlag;

// The ads manager on a fresh phone, with the advert messages it sends recorded.
class AdsTest : public ReportTest {
protected:
    // Listens to four messages and stores each as its name followed by its first argument, as in
    // "GF_AdsPlayCallBack true" or "VideoButtonStatus 2".
    void SetUp() override {
        ReportTest::SetUp();
        ads = sdk::AdsManager::Instance();
        ASSERT_NE(ads, nullptr);
        for (const char* name :
             {"GF_ShowInterst", "GF_ShowAdsVideo", "GF_AdsPlayCallBack", "VideoButtonStatus"}) {
            const std::string message = name;
            framework::MsgDispatcher::AddEventListener(
                name, framework::MsgDispatcher::EventHandler([this, message](const framework::MsgArgs& args) {
                    std::string text = message;
                    // The argument list may be null or empty, in which case the name stands alone.
                    // The pointer form of any_cast gives null on another type instead of throwing,
                    // so a value that is neither bool nor string adds nothing.
                    if (args && !args->empty()) {
                        const auto& value = args->front();
                        if (const bool* b = std::any_cast<bool>(&value)) text += *b ? " true" : " false";
                        if (const std::string* s = std::any_cast<std::string>(&value)) text += " " + *s;
                    }
                    messages.push_back(text);
                }));
        }
        RunFrames(1);  // the SDK's switches get their click actions at the end of the first frame
    }
    // Resets the static flags here rather than in the tests that set them, since a failed ASSERT
    // leaves a test early.
    void TearDown() override {
        framework::AppSetting::IsVersionPackage = false;
        framework::AppSetting::IsIgnoreSDK = false;
        ReportTest::TearDown();
    }
    // Makes a result callback that appends to answers, for instance "1 true". A second call would
    // add a second entry, so comparing the whole list also checks that the answer came once.
    std::function<void(const std::string&, bool)> Recording() {
        return [this](const std::string& flag, bool success) {
            answers.push_back(flag + (success ? " true" : " false"));
        };
    }
    // The framework messages, without the button states the phone reports around a video.
    std::vector<std::string> Framework() const {
        std::vector<std::string> framework;
        for (const auto& m : messages)
            if (m.rfind("GF_", 0) == 0) framework.push_back(m);
        return framework;
    }
    platform::SceneObject* MakeEventSystem() {
        auto* object = platform::SceneObject::Create("EventSystem");
        object->AddComponent<platform::EventSystem>();
        return object;
    }

    sdk::AdsManager* ads = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> answers;
};

// Follows a video in time: nothing after 0.1 s, the native call by 0.3 s, the result by 1.5 s.
// Flag2 travels as "1", because the numbers sent start at 0 for Flag1. IsLookVideo is true while
// the video plays and false again once its result is in.
TEST_F(AdsTest, ARewardedVideoIsShownAndItsResultReachesItsCaller) {
    ASSERT_TRUE(ads->isVideoReady());
    ads->ShowVide(VideFlag::Flag2, Recording());
    RunSeconds(0.1);
    EXPECT_EQ(CallCount("showVideoStatic"), 0u) << "the video waits 0.2 s first";
    RunSeconds(0.2);
    ASSERT_EQ(CallCount("showVideoStatic"), 1u);
    EXPECT_EQ(device().CallsTo("showVideoStatic")[0].arguments, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(framework::GlobalData::IsLookVideo);
    EXPECT_TRUE(LoggedLine("调用安卓showVideoStatic:  flag[1]"));
    RunSeconds(1.2);
    EXPECT_EQ(answers, (std::vector<std::string>{"1 true"}));
    EXPECT_EQ(Framework(), (std::vector<std::string>{"GF_ShowAdsVideo", "GF_AdsPlayCallBack true"}));
    EXPECT_FALSE(framework::GlobalData::IsLookVideo);
    // The native result 0 stands for success, as the answer "1 true" above shows.
    EXPECT_TRUE(Logged("Ads:解析视频回调：videoFlag[1] result[0] "));
}

TEST_F(AdsTest, AFailedVideoAnswersFalse) {
    ASSERT_TRUE(device().Apply({{"video", {{"succeeds", false}}}}));
    ads->ShowVide(VideFlag::Flag1, Recording());
    // Covers the 0.2 s wait before the native call and the playing time after it.
    RunSeconds(1.5);
    EXPECT_EQ(answers, (std::vector<std::string>{"0 false"}));
    EXPECT_EQ(Framework().back(), "GF_AdsPlayCallBack false");
}

// Three requests on one clock: Flag1 at 0 s is served, Flag3 at 1 s is dropped, and Flag3 at about
// 4.5 s is served. That last request comes only 3.5 s after the dropped one, so the 4 s count from
// the request that was served and a dropped one does not restart them.
TEST_F(AdsTest, EveryRequestGetsItsOwnAnswerExactlyOnce) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    ads->ShowVide(VideFlag::Flag1,
                  [&](const std::string& f, bool ok) { first.push_back(f + (ok ? "+" : "-")); });
    RunSeconds(1.0);
    ads->ShowVide(VideFlag::Flag3,
                  [&](const std::string& f, bool ok) { second.push_back(f + (ok ? "+" : "-")); });
    EXPECT_TRUE(second.empty()) << "dropped within 4 s, without an answer";
    RunSeconds(1.0);
    EXPECT_EQ(first, (std::vector<std::string>{"0+"}));
    // Repeats the answer for flag 0, whose callback has already been used up. It must not reach
    // the dropped request's callback either.
    device().InjectCallback("afterVideo", R"({"videoFlag":"0","result":"0"})");
    RunFrames(2);
    EXPECT_EQ(first.size(), 1u) << "a repeated native answer reaches nobody";
    EXPECT_TRUE(second.empty());
    // The dropped request did not get as far as the phone.
    EXPECT_EQ(CallCount("showVideoStatic"), 1u);

    RunSeconds(2.5);
    ads->ShowVide(VideFlag::Flag3,
                  [&](const std::string& f, bool ok) { second.push_back(f + (ok ? "+" : "-")); });
    RunSeconds(1.5);
    EXPECT_EQ(second, (std::vector<std::string>{"2+"})) << "served again once 4 s have passed";
}

// Refused differs from dropped: here the caller gets a false answer, whereas a request made too
// early hears nothing.
TEST_F(AdsTest, AVideoThatCannotBeAskedForIsRefusedToItsCaller) {
    framework::AppSetting::IsIgnoreSDK = true;
    ads->ShowVide(VideFlag::Flag1, Recording());
    RunSeconds(0.5);
    EXPECT_EQ(answers, (std::vector<std::string>{"0 false"}));
    EXPECT_EQ(CallCount("showVideoStatic"), 0u);
    // Were the flag left on, the game would go on believing that a video is playing, with no
    // result to come.
    EXPECT_FALSE(framework::GlobalData::IsLookVideo);
}

TEST_F(AdsTest, ABuildWithoutAdvertsGrantsVideosAtOnce) {
    framework::AppSetting::IsVersionPackage = true;
    ads->ShowVide(VideFlag::Flag1, Recording());
    RunSeconds(0.3);
    EXPECT_EQ(answers, (std::vector<std::string>{"0 true"}));
    // Comes 0.3 s after the first request, well inside the 4 s that hold back a second video in a
    // build with adverts.
    ads->ShowVide(VideFlag::Flag2, Recording());
    RunSeconds(0.3);
    EXPECT_EQ(answers.back(), "1 true") << "no request interval without adverts";
    EXPECT_EQ(CallCount("showVideoStatic"), 0u);
}

TEST_F(AdsTest, ReadinessFollowsTheReviewModeAndTheAdvertFreeBuild) {
    EXPECT_TRUE(ads->isVideoReady());
    Answer("getDesignModeStatic", 1);
    // The return value is not used; the call is made so that the answer set above is taken up
    // before readiness is read.
    framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::DesignMode, true);
    EXPECT_FALSE(ads->isVideoReady());
    // The advert-free build is switched on while design mode is still in force, and readiness
    // comes back: the build outranks the mode.
    framework::AppSetting::IsVersionPackage = true;
    EXPECT_TRUE(ads->isVideoReady());
    EXPECT_TRUE(ads->IsCanShowVideo());
}

// Status 1 closes VideoIsReady and status 2 opens it again. Closing comes first, so that the later
// true is a real change, and the game receives the status text unaltered.
TEST_F(AdsTest, TheButtonStatusIsPassedToTheButtonsAndTheGame) {
    framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::AdsVideo, true);
    device().InjectCallback("setVideoButtonStatus", R"({"status":"1"})");
    RunFrames(2);
    EXPECT_FALSE(framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::VideoIsReady, false));
    device().InjectCallback("setVideoButtonStatus", R"({"status":"2"})");
    RunFrames(2);
    EXPECT_TRUE(framework::SDKExtension::IsOpen(sdk::SDKOpenFunction::VideoIsReady, false));
    EXPECT_EQ(messages, (std::vector<std::string>{"VideoButtonStatus 1", "VideoButtonStatus 2"}));
    EXPECT_TRUE(Logged("发送按钮状态到业务层：status[2]"));
}

// Starts from a time scale of 0.5 rather than 1, so that restoring a fixed 1 would fail. The pause
// ends although the time scale is 0, so it has to run on unscaled time.
TEST_F(AdsTest, TheInterstitialPauseRestoresWhatWasInForceBeforeIt) {
    auto* events = MakeEventSystem();
    platform::Time::SetTimeScale(0.5f);
    ads->ShowInterst(true);
    EXPECT_EQ(messages, (std::vector<std::string>{"GF_ShowInterst"}));
    EXPECT_EQ(device().CallsTo("showInterstitialStatic").at(0).arguments,
              (std::vector<std::string>{"SDKTest"}));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(events->activeSelf());
    RunSeconds(0.3);
    // At this moment the time scale is 0 and the event system is off. Were these saved as the
    // state to restore, the game would stay frozen after the second pause.
    ads->ShowInterst(true);  // a second pause while the first runs
    RunSeconds(0.3);
    // At 0.6 s the first pause would be over, but the one begun at 0.3 s still holds; by 0.9 s it
    // has ended too.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the later pause still holds the game";
    RunSeconds(0.3);
    EXPECT_EQ(platform::Time::timeScale(), 0.5f);
    EXPECT_TRUE(events->activeSelf());
    EXPECT_FALSE(ads->IsInterstPauseActive());

    events->SetActive(false);
    ads->ShowInterst(true);
    RunSeconds(0.6);
    EXPECT_FALSE(events->activeSelf()) << "an event system that was off stays off";
}

// The refusal has to come before the message and the pause: a pause without an advert would stop
// the game for nothing.
TEST_F(AdsTest, RemovedAdvertsRefuseBannersAndInterstitialsWithoutAPause) {
    sdk::CashDataUtility::SDKCashData().RemoveAdsState = 1;
    ads->ShowBanner(1, true);
    ads->ShowInterst(true);
    EXPECT_EQ(ads->GetRemoveAdsState_Override(), 1);
    EXPECT_TRUE(Logged("框架去广告值为1"));
    EXPECT_EQ(CallCount("showBannerStatic"), 0u);
    EXPECT_EQ(CallCount("showInterstitialStatic"), 0u);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(AdsTest, ABannerGoesToThePhoneWithItsPosition) {
    ads->ShowBanner(1, true);
    ads->HideBanner();
    // The phone receives "true" in lower case, while the log line below writes the same value as
    // "True".
    EXPECT_EQ(device().CallsTo("showBannerStatic").at(0).arguments, (std::vector<std::string>{"1", "true"}));
    EXPECT_TRUE(LoggedLine("调用安卓showBannerStatic: pos[1]filterHighMemorySDK[True]"));
    EXPECT_EQ(CallCount("hideBannerStatic"), 1u);
}

TEST_F(AdsTest, RemovingAdvertsSurvivesARestart) {
    ads->SetRemoveAds_M();
    EXPECT_EQ(CallCount("setRemoveAdsStatic"), 1u);
    ads->SetRemoveAds_M();
    EXPECT_TRUE(Logged("Ads:已经处于去广告状态了"));
    EXPECT_EQ(CountLogged("缓存SDK数据:"), 1) << "saved once";

    device().Reset();  // a new process on a phone that has forgotten the purchase
    ASSERT_TRUE(device().Load(platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR)));
    // Drops the data held in memory. The state of 1 read after StartMineGame can then come only
    // from what was saved, as the phone was reset as well.
    sdk::CashDataUtility::Reset();
    report->StartMineGame();
    EXPECT_EQ(ads->GetRemoveAdsState_Override(), 1);
    ads->ShowBanner(0, true);
    EXPECT_EQ(CallCount("showBannerStatic"), 0u);

    // Restoring adverts takes the state back to 0, so the saved removal is not final.
    ads->SetRestoreAdsStatic_Override();
    EXPECT_EQ(ads->GetRemoveAdsState_Override(), 0);
}

// Compares three outcomes: opened and later closed, refused, and a plain call. The opening
// callback gets a bool, so it also reports a refusal; the closing one runs only after an advert
// that opened.
TEST_F(AdsTest, AnInterstitialWithCallbacksTellsWhetherItOpenedAndWhenItClosed) {
    std::vector<std::string> heard;
    ads->ShowInterst([&] { heard.push_back("closed"); },
                     [&](bool opened) { heard.push_back(opened ? "opened" : "not"); });
    RunSeconds(2.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_TRUE(Logged("是否显示插屏[True]"));

    heard.clear();
    ads->SetFirstInterstTimes(1e6f);
    ads->ShowInterst([&] { heard.push_back("closed"); },
                     [&](bool opened) { heard.push_back(opened ? "opened" : "not"); });
    // No time passes before this check, so the refusal is reported within the call itself, and no
    // "closed" follows.
    EXPECT_EQ(heard, (std::vector<std::string>{"not"}));
    ads->SetFirstInterstTimes(0.0f);
    // This advert may open and close within the 2.5 s, yet the list keeps its single entry because
    // the callbacks of the refused call are no longer held.
    ads->ShowInterst(false);
    RunSeconds(2.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"not"})) << "a plain interstitial drops the earlier callbacks";
}

// Sends the screen change, the direct removal and the result 3 while no advert is stored. With one
// on show, the screen change and the result 3 would each take its view away; here the phone gets
// no removal call.
TEST_F(AdsTest, WithoutAFeedAdvertOnShowAScreenChangeAndARemovalDoNothing) {
    device().InjectCallback("notifyScreenSizeChanged", "1280x720");
    RunFrames(2);
    EXPECT_TRUE(Logged("Ads:InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题"));
    ads->RemoveInformationFlow(-1);
    device().InjectCallback("requestGameOverBigAdsCallback", R"({"result":3})");
    RunFrames(2);
    EXPECT_TRUE(Logged("Ads:请求移除信息流失败，信息流ID为小于0"));
    EXPECT_EQ(CallCount("removeAdsWidgetStatic"), 0u);
}

}  // namespace
}  // namespace sdk_tests
