#include <string>
#include <vector>

#include "tests/platform/DeviceFixture.h"

namespace android_tests {
namespace {

using platform::android::JavaString;

class DeviceStateTest : public DeviceTest {};

TEST_F(DeviceStateTest, CallLogHoldsClassMethodArgumentsAndResult) {
    ASSERT_TRUE(device().SetAnswer("getDaysByFirstLaunch", 12));
    device().ClearCallLog();
    GameActHelper().CallStatic<std::int32_t>("getDaysByFirstLaunch");
    GameActHelper().CallStatic<std::int32_t>("playEffect", "Android/k/audio/once/Hit", false, 1.0f, 0.5f,
                                             0.25f);
    Class(platform::android::kBaseActivityHelper)
        .CallStatic<JavaString>("getOnlineConfigParams", "none here");
    GameActHelper().CallStatic("showToast", "存档失败");

    const auto& log = device().callLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].className, "com.tirvane.game.GameActHelper");
    EXPECT_EQ(log[0].method, "getDaysByFirstLaunch");
    EXPECT_EQ(log[0].descriptor, "()I");
    EXPECT_TRUE(log[0].arguments.empty());
    EXPECT_EQ(log[0].result, "12");
    EXPECT_EQ(log[1].arguments,
              (std::vector<std::string>{"Android/k/audio/once/Hit", "false", "1", "0.5", "0.25"}));
    EXPECT_EQ(log[1].result, "1");
    EXPECT_EQ(log[2].className, "com.tirvane.common.BaseActivityHelper");
    EXPECT_EQ(log[2].result, "null");
    EXPECT_EQ(log[3].arguments, std::vector<std::string>{"存档失败"});
    EXPECT_EQ(log[3].result, "");
    EXPECT_EQ(device().CallsTo("showToast").size(), 1u);

    device().ClearCallLog();
    EXPECT_TRUE(device().callLog().empty());
}

TEST_F(DeviceStateTest, GameSetValuesOverrideTheFileUntilReset) {
    ASSERT_TRUE(device().SetAnswer("getAppChannelId", 1));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getAppChannelId"), 1);
    GameActHelper().CallStatic("setAppChannelId", -1);
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getAppChannelId"), -1);

    auto& base = Class(platform::android::kBaseActivityHelper);
    EXPECT_EQ(base.CallStatic<std::int32_t>("getAppDebugStatic"), 0);
    base.CallStatic("setAppDebugStatic", 1);
    EXPECT_EQ(base.CallStatic<std::int32_t>("getAppDebugStatic"), 1);

    device().Reset();
    ASSERT_TRUE(device().SetAnswer("getAppChannelId", 2));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getAppChannelId"), 2);
    EXPECT_EQ(base.CallStatic<std::int32_t>("getAppDebugStatic"), 0);
}

TEST_F(DeviceStateTest, AssetPackIsOnThePhoneWhenGivenOrOnceDownloaded) {
    ASSERT_TRUE(device().Apply({{"assetPacks",
                                 {{"paths", {{"Orchard", "assets/packs/orchard"}}},
                                  {"downloadFolder", "assets/packs"},
                                  {"downloadDelay", 1.0}}}}));
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getGoogleAssetPath", "Orchard"),
              JavaString("assets/packs/orchard"));
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getGoogleAssetPath", "Quellmoor"), std::nullopt);

    GameActHelper().CallStatic("downloadGoogleAsset", "Quellmoor");
    RunSeconds(0.5);
    GameActHelper().CallStatic("downloadGoogleAsset", "Quellmoor");  // already under way: not restarted
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getGoogleAssetPath", "Quellmoor"), std::nullopt);
    RunSeconds(0.55);
    EXPECT_EQ(GameActHelper().CallStatic<JavaString>("getGoogleAssetPath", "Quellmoor"),
              JavaString("assets/packs/Quellmoor"));
}

TEST_F(DeviceStateTest, RunTimeAndServerTimeFollowUnscaledTime) {
    ASSERT_TRUE(device().Apply({{"clock", {{"runSecondsAtStart", 100}, {"serverTimeAtStart", 28800001}}}}));
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(2.5);
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getDurationTimeStatic"), 102);
    const auto serverTime = GameActHelper().CallStatic<std::int64_t>("getServerTimeByServerTimeZoneStatic");
    EXPECT_NEAR(static_cast<double>(serverTime), 28800001.0 + 2500.0, 1.0);

    ASSERT_TRUE(device().Apply({{"clock", {{"serverTimeAtStart", 0}}}}));
    EXPECT_EQ(GameActHelper().CallStatic<std::int64_t>("getServerTimeByServerTimeZoneStatic"), 0);
}

TEST_F(DeviceStateTest, SensitiveWordsAreMaskedPerCharacter) {
    ASSERT_TRUE(device().Apply({{"sensitiveWords", {{"words", {"bad", "坏人"}}}}}));
    EXPECT_EQ(GameActHelper().CallStatic<std::string>("checkSensitiveWord", "a bad, bad 坏人"),
              "a ***, *** **");
    EXPECT_EQ(GameActHelper().CallStatic<std::string>("checkSensitiveWord", "fine"), "fine");
}

TEST_F(DeviceStateTest, InstalledAppsAndArgumentQueries) {
    ASSERT_TRUE(device().Apply(nlohmann::ordered_json::parse(
        R"({"installedApps": [7, 9], "answers": {"getPhotoCameraAuthorizationStateStatic": 3, "getBannerSizeScale": 0.5}})")));
    EXPECT_TRUE(GameActHelper().CallStatic<bool>("isAppInstalled", 9));
    EXPECT_FALSE(GameActHelper().CallStatic<bool>("isAppInstalled", 8));
    EXPECT_EQ(GameActHelper().CallStatic<std::int32_t>("getPhotoCameraAuthorizationStateStatic", 1), 3);
    EXPECT_FLOAT_EQ(Class(platform::android::kAdsManagerTemplate).CallStatic<float>("getBannerSizeScale", 0),
                    0.5f);
}

}  // namespace
}  // namespace android_tests
