/*
 * Runs the info manager against a simulated phone and checks what the game gets back. A test sets
 * the phone's answer, calls the manager, then compares the returned value, the log lines and the
 * calls the phone recorded. Country codes take a longer way: they reach the game through a
 * callback once frames have run, or after a message sent in the phone's place.
 */
#include <string>
#include <utility>
#include <vector>

#include "platform/Messages.h"
#include "sdk/AppInfoManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using sdk::AppInfoManager;

class AppInfoManagerTest : public sdk_tests::SdkTest {};

struct ChannelCase {
    nlohmann::ordered_json channel;
    std::pair<int, int> expected;
};

// Names match by exact case, so "Oppo" stays at zero, and "xiaomivivo" shows vivo winning over
// xiaomi. What is left once the name is gone is read as one number: "oppo12oppo3" leaves 12 and 3,
// which join to 123. A number too big for an int gives 0 but keeps the channel code.
TEST_F(AppInfoManagerTest, ChannelTextsGiveTheirCodeAndSubChannel) {
    const std::vector<ChannelCase> cases = {
        {"vivo12", {2, 12}},       {"oppo", {1, 0}},       {"huawei_3", {4, 0}},
        {"Oppo", {0, 0}},          {"xiaomivivo", {2, 0}}, {"google12", {5, 12}},
        {"toutiao-1", {6, -1}},    {"xiaomi 7 ", {3, 7}},  {"vivo99999999999", {2, 0}},
        {"oppo12oppo3", {1, 123}}, {"samsung", {0, 0}},    {"", {0, 0}},
        {nullptr, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel.dump());
        Answer("getAppChannel", c.channel);
        EXPECT_EQ(AppInfoManager::GetAppChannel_Override(), c.expected);
    }
    // Two matches the empty text and the null; an unknown name such as "samsung" also gives zeros,
    // but without this line.
    EXPECT_EQ(CountLogged("AppInfo:APPChannel为空"), 2);
}

TEST_F(AppInfoManagerTest, GameIdsOutsideTheirRangeAreReportedButStillPassedOn) {
    // Both ends, 3000 and 5000, belong to the valid range.
    for (int id : {3000, 5000, 4321}) {
        AppInfoManager::SetGameId(id);
        EXPECT_EQ(framework::AppSetting::GameId, id);
    }
    EXPECT_FALSE(Logged("错误"));
    for (int id : {2999, 5001, -1}) {
        AppInfoManager::SetGameId(id);
        const std::string message = "GameID=[" + std::to_string(id) + "]错误";
        EXPECT_TRUE(Logged(message));
        EXPECT_TRUE(LoggedLine("调用安卓showToast: msg[" + message + "]"));
        EXPECT_TRUE(LoggedLine("调用安卓setGameId: gameId[" + std::to_string(id) + "]"));
    }
    EXPECT_EQ(framework::AppSetting::GameId, 4321);  // only a valid id is recorded
    EXPECT_EQ(CallCount("setGameId"), 6u);
}

TEST_F(AppInfoManagerTest, OnlineParametersComeAsTheNativeSideHasThem) {
    OnlineParams({{"Notice_touchtime", "3_120"}, {"EnShare", ""}});
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("Notice_touchtime"), "3_120");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("EnShare"), "");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("NoSuchKey"), std::nullopt);
    // The call above did not name this key, so setting parameters adds to the phone's own ones
    // instead of replacing them.
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("pingjia2020"), "2.5");
    OnlineParams({{"pingjia2020", "0"}});  // read fresh every time
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("pingjia2020"), "0");
}

TEST_F(AppInfoManagerTest, CountryCodeAnswersFallBackToTheDevicesOwn) {
    sdk::VexoSDKManager::InitSDK();
    auto& info = *AppInfoManager::Instance();
    std::vector<std::string> countries;
    info.GetOnlineOsCountryCode_Override([&](const std::string& code) { countries.push_back(code); });
    RunFrames(2);
    platform::SendMessage("VexoSDKManager", "OnlineIsoCountryCodeCallback", R"({"result":""})");
    platform::SendMessage("VexoSDKManager", "OnlineIsoCountryCodeCallback", "garbage");
    platform::SendMessage("VexoSDKManager", "OnlineIsoCountryCodeCallback", R"({"result":"DE"})");
    RunFrames(1);
    // The first "US" answers the request itself. The empty result and the unreadable text each
    // fall back to "US", and "DE" passes through, so one registered callback serves several
    // answers.
    EXPECT_EQ(countries, (std::vector<std::string>{"US", "US", "US", "DE"}));
    EXPECT_EQ(CountLogged("AppInfo:通过在线参数获取的设备地区为null，调用本地的："), 2);
}

TEST_F(AppInfoManagerTest, TrackingStubsAskNothing) {
    EXPECT_EQ(AppInfoManager::GetIDFA(), std::nullopt);
    EXPECT_EQ(AppInfoManager::GetATTrackStateStatic(), 0);
    AppInfoManager::ShowAllowedUserATTrackStatic();
    EXPECT_TRUE(device().callLog().empty());
    EXPECT_TRUE(LoggedLine("调用代理层getIDFA: 结果为:[]"));
    EXPECT_TRUE(LoggedLine("调用代理层getATTrackStateStatic: 结果为:[0]"));
    EXPECT_TRUE(LoggedLine("调用代理层showAllowedUserATTrackStatic:"));
}

}  // namespace
