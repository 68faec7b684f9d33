/*
 * Calls the SDK managers and checks both sides of the native bridge: the line written to the log
 * and the arguments that arrive at the phone. The two are compared separately because they may
 * differ on purpose, as with masked values or arrays. Further tests cover calls that reach the
 * phone without a line, and the switch that keeps calls from reaching it at all. Lines beginning
 * with 调用安卓 belong to the native call, those with 调用代理层 to the manager around it, and the second
 * kind can appear without the first.
 */
#include <functional>
#include <string>
#include <vector>

#include "framework/GlobalData.h"
#include "sdk/AdsManager.h"
#include "sdk/AppInfoManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/SDKToolManager.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using sdk::AppInfoManager;
using sdk::AppUserManager;
using sdk::SDKToolManager;

// One row of the table: the call to make, the single native line it must write, and the phone
// method with the arguments it must receive.
struct LineCase {
    const char* label;
    std::function<void()> call;
    std::string line;
    std::string method;
    std::vector<std::string> arguments;  // as the phone received them
};

class NativeCallTest : public sdk_tests::SdkTest {};

TEST_F(NativeCallTest, EachCallWritesItsLineInTheFormOfItsShape) {
    framework::GlobalData::SetVibration(1);
    // The rows fix the line's format. A call without a result has one colon after the method name;
    // a call with a result has two and ends in 返回值为 with the value in brackets. Arguments follow
    // as name[value] with no separator between them. A truth value is written as False, and a null
    // text as empty brackets.
    const std::vector<LineCase> cases = {
        {"no result, no argument",
         [] { SDKToolManager::ShowExitDialog(); },
         "调用安卓showExitDialog: ",
         "showExitDialog",
         {}},
        {"no result, arguments",
         [] { SDKToolManager::VibrateStatic_Override(30, 2); },
         "调用安卓vibrateStatic: milliseconds[30]shakeLevel[2]",
         "vibrateStatic",
         {"30", "2"}},
        {"float argument",
         [] { SDKToolManager::SetEffectsVolume(0.5f); },
         "调用安卓setEffectsVolume: volume[0.5]",
         "setEffectsVolume",
         {"0.5"}},
        {"result, no argument",
         [] { AppInfoManager::GetLocaleLanguageCode(); },
         "调用安卓getLocaleLanguageCode::  返回值为：[0]",
         "getLocaleLanguageCode",
         {}},
        {"text result and argument",
         [] { AppInfoManager::GetOnlineConfigParams("pingjia2020"); },
         "调用安卓getOnlineConfigParams:: param[pingjia2020] 返回值为：[2.5]",
         "getOnlineConfigParams",
         {"pingjia2020"}},
        {"truth result",
         [] { SDKToolManager::IsAppInstalled(7); },
         "调用安卓isAppInstalled:: id[7] 返回值为：[False]",
         "isAppInstalled",
         {"7"}},
        {"null text result",
         [] { SDKToolManager::GetGoogleAssetPath("Quellmoor"); },
         "调用安卓getGoogleAssetPath:: moduleName[Quellmoor] 返回值为：[]",
         "getGoogleAssetPath",
         {"Quellmoor"}},
        {"array argument",
         [] {
             // Four arguments go in and six reach the phone: an empty imgFile and a count of 0 are
             // filled in. The log shows the array just as string[], while the phone gets its
             // elements as [a,b].
             AppUserManager::ShowShareApp(1, "t", "c", {"a", "b"});
         },
         "调用安卓shareApp: Sharetype[1]title[t]content[c]imgFile[]Args[string[]]count[0]",
         "shareApp",
         {"1", "t", "c", "", "[a,b]", "0"}},
        {"sound list",
         [] { SDKToolManager::PreloadEffect("a.wav,b.wav,"); },
         "调用安卓preloadEffect: path[a.wav,b.wav,]",
         "preloadEffect",
         {"a.wav,b.wav,"}},
        {"release of the sound pool", [] { SDKToolManager::End(); }, "调用安卓end: ", "end", {}},
        {"test flag on its own class",
         [] { SDKToolManager::SetAppDebugStatic(1); },
         "调用安卓setAppDebugStatic: debug[1]",
         "setAppDebugStatic",
         {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both logs are emptied for each row, since the checks below expect exactly one line and
        // one call.
        logLines.clear();
        device().ClearCallLog();
        c.call();
        EXPECT_EQ(NativeLines(), std::vector<std::string>{c.line});
        const auto calls = device().CallsTo(c.method);
        // This must be an ASSERT: calls[0] below would be out of range on an empty list. A failure
        // here ends the whole test, so later rows are not run.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arguments, c.arguments);
    }
}

TEST_F(NativeCallTest, IdentifiersAndUserDataStayOutOfTheLog) {
    // The planted answers have distinctive values, so that finding one of them in the log can only
    // mean that it leaked through a call made here.
    Answer("getIMEI", "860000000000001");
    Answer("loginGetCurrentUserInfo", "{userId=42, password=hunter2}");
    EXPECT_EQ(AppInfoManager::GetAndroidId(), "0000000000000001");  // the caller gets the value
    EXPECT_EQ(AppInfoManager::GetIMEI(), "860000000000001");
    // No value is available for this one, and the manager's line further down shows empty brackets
    // for it, not the mask. A reader of the log can thus tell a missing value from a hidden one.
    EXPECT_EQ(AppInfoManager::GetIMSI(), std::nullopt);
    AppInfoManager::GetDeviceId();
    AppInfoManager::GetUUID();
    AppInfoManager::GetLocalMacAddress();
    AppUserManager::LoginGetCurrentUserInfo();
    AppUserManager::LoginUploadUserDataStatic("GameModel", R"({"gold":999})");
    // Each value returned or uploaded above is searched for in the log by itself, so a leak
    // through either the native or the manager's line is caught.
    for (const char* secret : {"0000000000000001", "860000000000001", "sim-device-0001",
                               "00000000-0000-4000-8000-000000000001", "02:00:00:00:00:00", "hunter2", "999"})
        EXPECT_FALSE(Logged(secret)) << secret;
    EXPECT_TRUE(LoggedLine("调用安卓getAndroidId::  返回值为：[***]"));
    EXPECT_TRUE(LoggedLine("调用代理层getAndroidId: 结果为:[***]"));
    EXPECT_TRUE(LoggedLine("调用代理层getIMSI: 结果为:[]"));  // an absent value is shown as absent
    EXPECT_TRUE(LoggedLine("调用安卓loginUploadUserDataStatic: keyInfo[***]valueInfo[***]"));
    // Masking applies to the log alone: the phone still receives the upload unchanged.
    EXPECT_EQ(device().CallsTo("loginUploadUserDataStatic").at(0).arguments.at(1), R"({"gold":999})");
}

TEST_F(NativeCallTest, FrameSoundCallsAndServerTimeWriteNoLine) {
    SDKToolManager::PreloadEffect("hit.wav,");
    // Preloading writes a native line of its own, so the log is emptied before the calls that must
    // stay silent.
    logLines.clear();
    const int id = SDKToolManager::PlayEffect("hit.wav", false, 1.0f, 0.0f, 0.8f);
    SDKToolManager::PlayEffect("hit.wav", true);
    SDKToolManager::StopEffect(id);
    SDKToolManager::GetServerTimeByServerTimeZone();
    // A non-zero id and the call counts show that the calls did reach the phone. Without them, the
    // empty log would also fit calls that were never made.
    EXPECT_NE(id, 0);
    EXPECT_TRUE(NativeLines().empty());
    EXPECT_EQ(CallCount("playEffect"), 2u);
    EXPECT_EQ(CallCount("stopEffect"), 1u);
    EXPECT_EQ(CallCount("getServerTimeByServerTimeZoneStatic"), 1u);
}

// With the flag set, a wrapper returns the default of its result type: false, 0, or nullopt for
// text. The parameter pingjia2020 is answered with 2.5 in the table test above, so the nullopt
// here comes from the flag and not from the phone.
TEST_F(NativeCallTest, IgnoringTheSdkCallsNothingAndAnswersDefaults) {
    framework::AppSetting::IsIgnoreSDK = true;
    EXPECT_FALSE(AppInfoManager::IsInstallVersion());
    EXPECT_EQ(AppInfoManager::GetDesignModeStatic(), 0);
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("pingjia2020"), std::nullopt);
    EXPECT_EQ(AppInfoManager::GetLocaleLanguageCode(), 0);
    EXPECT_EQ(AppInfoManager::GetSystemLanguage(), 0);
    EXPECT_EQ(AppInfoManager::GetFirstInstallTime(), 0);
    EXPECT_EQ(SDKToolManager::GetGoogleAssetPath("Quellmoor"), std::nullopt);
    EXPECT_EQ(SDKToolManager::GetDaysByFirstLaunch(), 0);
    EXPECT_EQ(SDKToolManager::PlayEffect("a", false, 1, 0, 1), 0);
    EXPECT_EQ(SDKToolManager::GetEffectsVolume(), 0.0f);
    EXPECT_FALSE(SDKToolManager::IsGameHomeEngine());
    EXPECT_EQ(AppUserManager::GetShareUrl(), std::nullopt);
    SDKToolManager::ShowToast("hello");
    SDKToolManager::End();
    AppInfoManager::SetGameId(3100);
    AppUserManager::ShowUpdateDalogStatic();
    AppInfoManager::GetIMEI();
    // Checked once after all the calls, so it covers the getters as well as the calls without a
    // result.
    EXPECT_TRUE(device().callLog().empty());
    EXPECT_TRUE(NativeLines().empty());
    EXPECT_TRUE(LoggedLine("调用代理层getIMEI: 结果为:[]"));  // the manager's own lines stay
    EXPECT_TRUE(LoggedLine("调用代理层getEffectsVolume: 结果为:[0]"));
}

}  // namespace
