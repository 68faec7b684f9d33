#include <functional>
#include <string>
#include <vector>

#include "tests/platform/DeviceFixture.h"

namespace android_tests {
namespace {

using nlohmann::json;
using platform::android::JavaClass;

class DeviceCallbackTest : public DeviceTest {};

struct Expected {
    std::string method;
    json payload;  // null for an empty text
};

void ExpectReceived(const CallbackRecorder& recorder, const std::vector<Expected>& expected) {
    ASSERT_EQ(recorder.received.size(), expected.size()) << ::testing::PrintToString(recorder.Methods());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.received[i].method, expected[i].method);
        if (expected[i].payload.is_null()) {
            EXPECT_EQ(recorder.received[i].text, "");
        } else {
            EXPECT_EQ(json::parse(recorder.received[i].text), expected[i].payload)
                << recorder.received[i].text;
        }
    }
}

TEST_F(DeviceCallbackTest, EveryActionAnswersInALaterFrameNotInsideTheCall) {
    WithoutDelays();
    auto& ads = Class(platform::android::kAdsManagerTemplate);
    auto& adsManager = Class(platform::android::kAdsManager);
    const std::string userInfo = device().settings().Text("login", "userInfo");
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases = {
        {"video",
         [&] { ads.CallStatic("showVideoStatic", 1); },
         {{"afterVideo", {{"videoFlag", "1"}, {"result", "0"}}},
          {"setVideoButtonStatus", {{"status", "1"}}},
          {"setVideoButtonStatus", {{"status", "2"}}}}},
        {"interstitial",
         [&] { ads.CallStatic("showInterstitialStatic", "Quellmoor,None"); },
         {{"showInterstitialResult", {{"result", "1"}}}, {"showInterstitialClose", nullptr}}},
        {"interstitial with a result",
         [&] { EXPECT_TRUE(adsManager.CallStatic<bool>("showInterstitialResult", "Quellmoor", "win", "0")); },
         {{"showInterstitialResult", {{"result", "1"}}}, {"showInterstitialClose", nullptr}}},
        {"game start reports the video status",
         [] { GameActHelper().CallStatic("gameStart"); },
         {{"setVideoButtonStatus", {{"status", "2"}}}}},
        {"order",
         [] { GameActHelper().CallStatic("newOrderInfoByGameStatic", "orvandel.removeads", ""); },
         {{"startNewOrderCallback", {{"orderId", "order-1"}}},
          {"platSucceedCallback", {{"orderId", "order-1"}}}}},
        {"failed-orders poll lists the paid order not yet confirmed",
         [] { GameActHelper().CallStatic("getFailedOrdersByPlatStatic"); },
         {{"getFailedOrdersByPlatCallback", json::array({{{"orderNo", "order-1"},
                                                          {"prodId", "orvandel.removeads"},
                                                          {"platStatus", "1"},
                                                          {"clientStatus", "0"}}})}}},
        {"fix-orders poll",
         [] { GameActHelper().CallStatic("getFixOrdersByPlatStatic"); },
         {{"getFixOrdersByPlatCallback", json::array()}}},
        {"restore",
         [] { GameActHelper().CallStatic("startRestoreStatic"); },
         {{"startRestoreStaticCallback", json::array()}}},
        {"subscription",
         [] {
             Class(platform::android::kPayManagerTemplate)
                 .CallStatic("getSubscriptionResultStatic", "sub.month", "key");
         },
         {{"getSubscriptionResultCallBack",
           {{"pProductID", "sub.month"}, {"iStatue", "0"}, {"expiresDate", ""}}}}},
        {"login",
         [] { GameActHelper().CallStatic("loginComStatic", 1); },
         {{"loginCallback", {{"code", 1}, {"userInfo", userInfo}}}}},
        {"country code",
         [] { GameActHelper().CallStatic("getOnlineOsCountryCode"); },
         {{"OnlineIsoCountryCodeCallback", {{"result", "US"}}}}},
        {"game-over big advert",
         [] { Class(platform::android::kFeedAdsGameHelper).CallStatic("requestGameOverBigAdsStatic"); },
         {{"requestGameOverBigAdsCallback", {{"result", 3}}}}},
        {"camera permission",
         [] { GameActHelper().CallStatic("showPhotoCameraAuthorizationStatic", 2); },
         {{"showPhotoCameraAuthorizationCallback", {{"type", 2}, {"result", 1}}}}},
        {"sensitive words",
         [] { GameActHelper().CallStatic("checkSensitiveWordByUrlStatic", "hello"); },
         {{"checkSensitiveWordCallback", {{"word", "hello"}}}}},
        {"engine start", [] { device().EngineStarted(); }, {{"showGame", {{"gameName", "Quellmoor"}}}}},
        {"injected",
         [] { device().InjectCallback("onBackPressedCallback", R"({"code":"1"})"); },
         {{"onBackPressedCallback", {{"code", "1"}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->received.clear();
        c.call();
        EXPECT_TRUE(recorder->received.empty());
        EXPECT_GT(device().pendingCallbackCount(), 0u);
        RunFrames(1);
        ExpectReceived(*recorder, c.expected);
        EXPECT_EQ(device().pendingCallbackCount(), 0u);
    }
}

TEST_F(DeviceCallbackTest, DelayRunsInUnscaledTimeAlsoWhileTheGameIsPaused) {
    ASSERT_TRUE(device().Apply(
        {{"video", {{"delay", 0.5}}}, {"interstitial", {{"openDelay", 0.25}, {"closeDelay", 1.0}}}}));
    platform::Time::SetTimeScale(0.0f);
    const double start = platform::Time::unscaledTimeAsDouble();
    Class(platform::android::kAdsManagerTemplate).CallStatic("showVideoStatic", 0);
    Class(platform::android::kAdsManagerTemplate).CallStatic("showInterstitialStatic", "g");

    RunSeconds(0.2);
    EXPECT_TRUE(recorder->received.empty());
    RunSeconds(0.1);
    ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"showInterstitialResult"});
    RunSeconds(0.25);
    ASSERT_EQ(recorder->received.size(), 3u);
    EXPECT_EQ(recorder->received[1].method, "afterVideo");
    const double frame = 1.0 / 60.0;
    EXPECT_GE(recorder->received[0].at - start, 0.25 - 1e-6);
    EXPECT_LT(recorder->received[0].at - start, 0.25 + frame + 1e-6);
    EXPECT_GE(recorder->received[1].at - start, 0.5 - 1e-6);
    EXPECT_LT(recorder->received[1].at - start, 0.5 + frame + 1e-6);
    RunSeconds(0.75);
    EXPECT_EQ(recorder->received.back().method, "showInterstitialClose");
    EXPECT_FLOAT_EQ(platform::Time::time(), 0.0f);
}

TEST_F(DeviceCallbackTest, AnswersKeepTheOrderOfTheirDueTimes) {
    ASSERT_TRUE(device().Apply({{"login", {{"delay", 0.3}}}, {"countryCode", {{"delay", 0.1}}}}));
    GameActHelper().CallStatic("loginComStatic", 1);
    GameActHelper().CallStatic("getOnlineOsCountryCode");
    device().InjectCallback("notifyScreenSizeChanged", "1280x720", 0.1);
    RunSeconds(0.5);
    EXPECT_EQ(recorder->Methods(), (std::vector<std::string>{"OnlineIsoCountryCodeCallback",
                                                             "notifyScreenSizeChanged", "loginCallback"}));
}

TEST_F(DeviceCallbackTest, AnswersSurviveAWorldReset) {
    WithoutDelays();
    platform::World::Reset();
    auto* object = platform::SceneObject::Create(platform::android::kCallbackObject);
    recorder = object->AddComponent<CallbackRecorder>(AllCallbacks());
    GameActHelper().CallStatic("loginComStatic", 1);
    RunFrames(1);
    EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"loginCallback"});
}

TEST_F(DeviceCallbackTest, VideoFailsWithoutALoadedVideoAndReloadsAfterAShownOne) {
    WithoutDelays();
    ASSERT_TRUE(device().Apply({{"video", {{"delay", 1.0}, {"reloadDelay", 2.0}}}}));
    auto& ads = Class(platform::android::kAdsManagerTemplate);
    ASSERT_TRUE(ads.CallStatic<bool>("isVideoReadyStatic"));

    ads.CallStatic("showVideoStatic", 0);
    EXPECT_FALSE(ads.CallStatic<bool>("isVideoReadyStatic"));
    ads.CallStatic("showVideoStatic", 2);  // while the first one plays: nothing loaded, fails at once
    RunFrames(1);
    ExpectReceived(*recorder, {{"afterVideo", {{"videoFlag", "2"}, {"result", "1"}}}});
    RunSeconds(1.0);
    EXPECT_EQ(recorder->Methods(),
              (std::vector<std::string>{"afterVideo", "afterVideo", "setVideoButtonStatus"}));
    EXPECT_EQ(Payload(1), (json{{"videoFlag", "0"}, {"result", "0"}}));
    EXPECT_FALSE(ads.CallStatic<bool>("isVideoReadyStatic"));
    RunSeconds(2.0);
    EXPECT_EQ(Payload(3), (json{{"status", "2"}}));
    EXPECT_TRUE(ads.CallStatic<bool>("isVideoReadyStatic"));

    recorder->received.clear();
    device().SetVideoReady(false);
    RunFrames(1);
    ExpectReceived(*recorder, {{"setVideoButtonStatus", {{"status", "1"}}}});
    EXPECT_FALSE(ads.CallStatic<bool>("isVideoReadyStatic"));
}

TEST_F(DeviceCallbackTest, ConfiguredVideoFailure) {
    WithoutDelays();
    ASSERT_TRUE(device().Apply({{"video", {{"succeeds", false}}}}));
    Class(platform::android::kAdsManagerTemplate).CallStatic("showVideoStatic", 0);
    RunFrames(1);
    EXPECT_EQ(Payload(0), (json{{"videoFlag", "0"}, {"result", "1"}}));
}

TEST_F(DeviceCallbackTest, RemovedAdvertsStayRemovedAndKeepInterstitialsShut) {
    WithoutDelays();
    auto& ads = Class(platform::android::kAdsManagerTemplate);
    EXPECT_EQ(ads.CallStatic<std::int32_t>("getRemoveAdsState"), 0);
    ads.CallStatic("setRemoveAdsStatic");
    EXPECT_EQ(ads.CallStatic<std::int32_t>("getRemoveAdsState"), 1);
    EXPECT_TRUE(ads.CallStatic<bool>("isOpenRemoveAds"));
    ads.CallStatic("showInterstitialStatic", "g");
    RunFrames(1);
    ExpectReceived(*recorder, {{"showInterstitialResult", {{"result", "0"}}}});
    ads.CallStatic("setRestoreAdsStatic");
    EXPECT_FALSE(ads.CallStatic<bool>("isOpenRemoveAds"));
}

TEST_F(DeviceCallbackTest, InterstitialThatDoesNotOpenNeverCloses) {
    WithoutDelays();
    ASSERT_TRUE(device().Apply({{"interstitial", {{"opens", false}}}}));
    EXPECT_FALSE(
        Class(platform::android::kAdsManager).CallStatic<bool>("showInterstitialResult", "g", "n", "1"));
    RunFrames(3);
    ExpectReceived(*recorder, {{"showInterstitialResult", {{"result", "0"}}}});
}

TEST_F(DeviceCallbackTest, LauncherAsksOnceAtEngineStartAndAgainFromTheCollectionHome) {
    WithoutDelays();
    device().EngineStarted();
    device().EngineStarted();
    RunFrames(2);
    EXPECT_EQ(recorder->Methods(), std::vector<std::string>{"showGame"});

    GameActHelper().CallStatic("showUnionGameStatic", 2, "NativeRacer");
    GameActHelper().CallStatic("showUnionGameStatic", 1, "Orchard");
    GameActHelper().CallStatic("goUnionGameHomeStatic");
    RunFrames(1);
    ASSERT_EQ(recorder->received.size(), 3u);
    EXPECT_EQ(Payload(1), (json{{"gameName", "Orchard"}}));
    EXPECT_EQ(Payload(2), (json{{"gameName", "Quellmoor"}}));

    device().Reset();
    device().EngineStarted();  // a bare device's launcher names no game
    RunFrames(1);
    EXPECT_EQ(recorder->received.size(), 3u);
}

TEST_F(DeviceCallbackTest, AccountDataIsKeptOnThePublishersSide) {
    WithoutDelays();
    GameActHelper().CallStatic("loginUploadUserDataStatic", "GameModel", "{\"Level\":3}");
    GameActHelper().CallStatic("loginGetUserDataStatic", "GameModel");
    GameActHelper().CallStatic("loginGetUserDataStatic", "Other");
    RunFrames(1);
    ASSERT_EQ(recorder->received.size(), 3u);
    EXPECT_EQ(Payload(0), (json{{"code", 1}, {"key", "GameModel"}}));
    EXPECT_EQ(Payload(1), (json{{"code", 1}, {"key", "GameModel"}, {"info", "{\"Level\":3}"}}));
    EXPECT_EQ(Payload(2)["info"], "");
}

}  // namespace
}  // namespace android_tests
