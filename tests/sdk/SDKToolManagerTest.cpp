/*
 * Exercises the static tool calls of the SDK against the simulated device: vibration, server time,
 * notifications, launch parameters and asset packs. Most tests set an answer on the device, make
 * the call and look at the result, the device's call log and the log lines. Calls answered later
 * need InitSDK first and then some frames, because the answer comes back as a message and is
 * passed to the stored callback.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/FileManager.h"
#include "framework/GlobalData.h"
#include "platform/Messages.h"
#include "sdk/SDKToolManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using sdk::SDKToolManager;

class SDKToolManagerTest : public sdk_tests::SdkTest {};

// Without consent the call stops before the device and before its log line. The same call goes
// through once the setting is 1.
TEST_F(SDKToolManagerTest, VibrationNeedsThePlayersConsent) {
    SDKToolManager::VibrateStatic_Override(40, 1);
    EXPECT_EQ(CallCount("vibrateStatic"), 0u);
    EXPECT_TRUE(NativeLines().empty());
    framework::GlobalData::SetVibration(1);
    SDKToolManager::VibrateStatic_Override(40, 1);
    EXPECT_EQ(CallCount("vibrateStatic"), 1u);
}

// The result is the device's time minus 28800000, so 28800001 gives 1. Zero stays zero and is not
// shifted. Near the smallest 64-bit value the result stops at that minimum, since a plain
// subtraction would overflow; the last case is the lowest input that still gives an exact
// difference.
TEST_F(SDKToolManagerTest, ServerTimeMovesToUtcWithoutWrapping) {
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {
        {0, 0},
        {28800001, 1},
        {1767254400000, 1767254400000 - 28800000},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<std::int64_t>::min() + 28800000, std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [native, expected] : cases) {
        ASSERT_TRUE(device().Apply({{"clock", {{"serverTimeAtStart", native}}}}));
        EXPECT_EQ(SDKToolManager::GetServerTimeByServerTimeZone(), expected) << native;
    }
}

// The device is set to say yes, yet the answer is 0 and the call log stays empty. The two requests
// leave only log lines.
TEST_F(SDKToolManagerTest, NotificationsAreNeverAllowedAndNeverAsked) {
    Answer("gameGetNotificationOpenState", true);
    EXPECT_EQ(SDKToolManager::IsAllowedUserNotificationStatic(), 0);
    SDKToolManager::CheckAllowedUserNotification();
    SDKToolManager::CreateUserNotificationInfoStatic_Override("t", "c", "2026-01-01", 0);
    EXPECT_TRUE(device().callLog().empty());
    EXPECT_TRUE(LoggedLine("检查APP是否拥有消息权限结果=0"));
    EXPECT_TRUE(LoggedLine("请求开启通知权限"));
}

// No intent and an empty object both give three empty texts, so callers cannot tell them apart.
// The number 2 arrives as the text 2.
TEST_F(SDKToolManagerTest, LaunchParametersAreReadFromTheIntent) {
    EXPECT_EQ(SDKToolManager::GetNotifyParams().CM_TYPE, "");  // no intent at all
    Answer("getGlobelIntent", "{}");
    const auto empty = SDKToolManager::GetNotifyParams();
    EXPECT_EQ(empty.CM_TYPE + empty.CM_ACTION + empty.CM_DATAFIELD, "");
    Answer("getGlobelIntent", R"({"CM_TYPE":"daily","CM_ACTION":2,"CM_DATAFIELD":"x"})");
    const auto params = SDKToolManager::GetNotifyParams();
    EXPECT_EQ(params.CM_TYPE, "daily");
    EXPECT_EQ(params.CM_ACTION, "2");
    EXPECT_EQ(params.CM_DATAFIELD, "x");
}

// Unlike the report records, every member is written here even when empty, and repeatType stays a
// number.
TEST_F(SDKToolManagerTest, NotificationsGoOutAsOneJsonObject) {
    sdk::NotifyData notify;
    notify.notifyId = "n1";
    notify.content = "Come back";
    notify.repeatType = 2;
    SDKToolManager::CreateNotify(notify);
    SDKToolManager::ClearNotify("n1");
    EXPECT_EQ(device().CallsTo("gameShowDelayNotify").at(0).arguments.at(0),
              R"({"notifyId":"n1","content":"Come back","startTimeStr":"","repeatType":2,"endTimeStr":"",)"
              R"("title":"","imgUrl":"","mParams":""})");
    EXPECT_TRUE(LoggedLine("调用安卓gameClearLocalNotify: notifyId[n1]"));
}

// The words and grants are captured by reference, so they must live until the frames below have
// delivered the answers. The masked word and the grant 3,1 come from the device.
TEST_F(SDKToolManagerTest, AnswersReachTheLatestCallbackAndStayStored) {
    sdk::VexoSDKManager::InitSDK();
    auto& tools = *SDKToolManager::Instance();
    ASSERT_TRUE(device().Apply({{"sensitiveWords", {{"words", {"bad"}}}}}));
    std::vector<std::string> words;
    tools.CheckSensitiveWordByUrlStatic_M("a bad word", [&](const std::string& w) { words.push_back(w); });
    std::vector<std::pair<int, int>> grants;
    tools.ShowPhotoCameraAuthorizationStatic_Override(
        3, [&](int type, int result) { grants.emplace_back(type, result); });
    RunFrames(2);
    // This message is sent by hand after the first answer. It still reaches the stored callback,
    // and a type that is no number and a missing result both become 0, which gives the pair 0,0.
    platform::SendMessage("VexoSDKManager", "showPhotoCameraAuthorizationCallback", R"({"type":"x"})");
    RunFrames(1);
    EXPECT_EQ(words, (std::vector<std::string>{"a *** word"}));
    EXPECT_EQ(grants, (std::vector<std::pair<int, int>>{{3, 1}, {0, 0}}));
    EXPECT_TRUE(Logged("解析相机/相册权限申请回调：videoFlag[3] result[1] "));
}

// One frame is run and the log emptied first, so lines from the start of the SDK are not mistaken
// for the toast. Two errors in a row give a single toast.
TEST_F(SDKToolManagerTest, StorageErrorsReachThePlayerAsAToast) {
    sdk::VexoSDKManager::InitSDK();
    RunFrames(1);
    logLines.clear();
    framework::FileManager::Instance().ShowSaveDataError();
    framework::FileManager::Instance().ShowSaveDataError();  // at most one every three seconds
    EXPECT_EQ(NativeLines(), std::vector<std::string>{"调用安卓showToast: msg[GF.SaveDataError]"});
}

// The device answer has to be set before InitSDK, since the flag is already true when that
// returns. The log is not emptied between the halves, so a count that stays at 1 shows that the
// second start added no warning.
TEST_F(SDKToolManagerTest, ATestBuildSaysSoOnItsFirstFrameUnlessItIsAReviewBuild) {
    Answer("isDebugVersion", true);
    sdk::VexoSDKManager::InitSDK();
    EXPECT_TRUE(SDKToolManager::Instance()->IsDebugVer);
    RunFrames(1);
    EXPECT_EQ(CountLogged("请注意，这个包是测试包！！！！"), 1);
    platform::World::Reset();
    framework::AppSetting::IsVersionPackage = true;
    sdk::VexoSDKManager::InitSDK();
    RunFrames(1);
    EXPECT_EQ(CountLogged("请注意，这个包是测试包！！！！"), 1);
}

// The asset path is empty as an optional, not as a text, when there is no pack. Truth values are
// logged with a capital letter, as in False.
TEST_F(SDKToolManagerTest, HomeEngineAndAssetPacks) {
    EXPECT_FALSE(SDKToolManager::IsGameHomeEngine());
    Answer("getGameHomePageEngineStatic", 1);
    EXPECT_TRUE(SDKToolManager::IsGameHomeEngine());
    EXPECT_EQ(SDKToolManager::GetGoogleAssetPath("Quellmoor"), std::nullopt);
    SDKToolManager::DownloadGoogleAsset("Quellmoor");
    EXPECT_TRUE(LoggedLine("调用安卓downloadGoogleAsset: moduleName[Quellmoor]"));
    EXPECT_TRUE(SDKToolManager::CanShowOppoGameCenterStatic() == false);
    EXPECT_TRUE(LoggedLine("调用代理层canShowOppoGameCenterStatic: 结果为:[False]"));
}

}  // namespace
