#include "sdk/AppInfoManager.h"

#include <string_view>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/InvariantNumber.h"
#include "platform/ComponentRegistry.h"
#include "sdk/AppInfoAndroid.h"
#include "sdk/NativeSdk.h"
#include "sdk/SDKToolManager.h"
#include "sdk/SecretMask.h"
#include "sdk/Util.h"

QUELLMOOR_COMPONENT("sdk.AppInfoManager", sdk::AppInfoManager, platform::Behaviour)

namespace sdk {
namespace {

constexpr std::int32_t kFirstGameId = 3000;
constexpr std::int32_t kLastGameId = 5000;

// The manager's own line after an identifier query, also while the native SDK is switched off; it tells
// whether a value came, not the value.
AppInfoManager::JavaString WithAgentLine(const char* method, AppInfoManager::JavaString value) {
    framework::CLog::LogCode(std::string("调用代理层") + method + ": 结果为:[" + SecretMask::Value(value) +
                             "]");
    return value;
}

}  // namespace

void AppInfoManager::Awake() {
    instance_ = this;
    RegisterMessageHandler("OnlineIsoCountryCodeCallback",
                           [this](const std::string& data) { OnlineIsoCountryCodeCallback(data); });
}

AppInfoManager::JavaString AppInfoManager::GetPackageName() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetPackageName();
}
AppInfoManager::JavaString AppInfoManager::GetVersionName() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetVersionName();
}
AppInfoManager::JavaString AppInfoManager::GetInstallVersion() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetInstallVersion();
}
bool AppInfoManager::IsInstallVersion() {
    return NativeSdk::Ignored() ? false : AppInfoAndroid::IsInstallVersion();
}
AppInfoManager::JavaString AppInfoManager::GetAppChannel() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetAppChannel();
}
std::int32_t AppInfoManager::GetAppChannelId() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetAppChannelId();
}
void AppInfoManager::SetAppChannelId(std::int32_t channelId) {
    if (!NativeSdk::Ignored()) AppInfoAndroid::SetAppChannelId(channelId);
}
bool AppInfoManager::IsFirstStartVer() {
    return NativeSdk::Ignored() ? false : AppInfoAndroid::IsFirstStartVer();
}
std::int32_t AppInfoManager::GetStartNum() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetStartNum();
}
std::int64_t AppInfoManager::GetFirstInstallTime() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetFirstInstallTime();
}
std::int32_t AppInfoManager::GetScreenWidth() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetScreenWidth();
}
std::int32_t AppInfoManager::GetScreenHeight() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetScreenHeight();
}
std::int32_t AppInfoManager::GetSystemLanguage() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetSystemLanguage();
}
AppInfoManager::JavaString AppInfoManager::GetDeviceId() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetDeviceId();
}
AppInfoManager::JavaString AppInfoManager::GetUUID() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetUUID();
}
bool AppInfoManager::IsWifi() {
    return NativeSdk::Ignored() ? false : AppInfoAndroid::IsWifi();
}
bool AppInfoManager::IsRootSystem() {
    return NativeSdk::Ignored() ? false : AppInfoAndroid::IsRootSystem();
}
AppInfoManager::JavaString AppInfoManager::GetOsCountryCode() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetOsCountryCode();
}
std::int32_t AppInfoManager::GetPublishCountryCode() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetPublishCountryCode();
}
AppInfoManager::JavaString AppInfoManager::GetPhoneInfo() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetPhoneInfo();
}
AppInfoManager::JavaString AppInfoManager::GetLocalMacAddress() {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetLocalMacAddress();
}
std::int64_t AppInfoManager::GetAppBuildTime() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetAppBuildTime();
}
void AppInfoManager::ShowPreferences() {
    if (!NativeSdk::Ignored()) AppInfoAndroid::ShowPreferences();
}
std::int32_t AppInfoManager::GetSDAvailableSizeStatic() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetSDAvailableSizeStatic();
}
std::int32_t AppInfoManager::GetDesignModeStatic() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetDesignModeStatic();
}
bool AppInfoManager::ShowMoreGameStatic() {
    return NativeSdk::Ignored() ? false : AppInfoAndroid::ShowMoreGameStatic();
}
AppInfoManager::JavaString AppInfoManager::GetOnlineConfigParams(const std::string& param) {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetOnlineConfigParams(param);
}
AppInfoManager::JavaString AppInfoManager::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetOnlineConfigParamsByAppVer(param);
}
std::int32_t AppInfoManager::GetDeviceLocalStatic() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetDeviceLocalStatic();
}
void AppInfoManager::JumpToAppSetting() {
    if (!NativeSdk::Ignored()) AppInfoAndroid::JumpToAppSetting();
}
void AppInfoManager::GetOnlineOsCountryCode() {
    if (!NativeSdk::Ignored()) AppInfoAndroid::GetOnlineOsCountryCode();
}
std::int32_t AppInfoManager::GetLocaleLanguageCode() {
    return NativeSdk::Ignored() ? 0 : AppInfoAndroid::GetLocaleLanguageCode();
}

AppInfoManager::JavaString AppInfoManager::GetAndroidId() {
    return WithAgentLine("getAndroidId",
                         NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetAndroidId());
}
AppInfoManager::JavaString AppInfoManager::GetIMEI() {
    return WithAgentLine("getIMEI", NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetIMEI());
}
AppInfoManager::JavaString AppInfoManager::GetIMSI() {
    return WithAgentLine("getIMSI", NativeSdk::Ignored() ? JavaString() : AppInfoAndroid::GetIMSI());
}

void AppInfoManager::SetGameId(std::int32_t gameId) {
    if (gameId < kFirstGameId || gameId > kLastGameId) {
        const std::string message = "GameID=[" + std::to_string(gameId) + "]错误";
        framework::CLog::Error(message);
        SDKToolManager::ShowToast(message);
    } else {
        framework::AppSetting::GameId = gameId;
    }
    if (!NativeSdk::Ignored()) AppInfoAndroid::SetGameId(gameId);
}

std::pair<std::int32_t, std::int32_t> AppInfoManager::GetAppChannel_Override() {
    const std::string channel = GetAppChannel().value_or("");
    if (channel.empty()) {
        framework::CLog::Log("AppInfo:APPChannel为空");
        return {0, 0};
    }
    static constexpr const char* kKeys[] = {oppo, vivo, xiaomi, huawei, google, toutiao};
    for (std::int32_t code = 1; code <= 6; ++code) {
        const std::string key = kKeys[code - 1];
        if (channel.find(key) != std::string::npos) return {code, GetAppChannelChild(channel, key)};
    }
    return {0, 0};
}

std::int32_t AppInfoManager::GetAppChannelChild(const std::string& channel, const std::string& key) {
    std::string rest;
    for (std::size_t at = 0; at < channel.size();) {
        if (channel.compare(at, key.size(), key) == 0) {
            at += key.size();
        } else {
            rest += channel[at++];
        }
    }
    try {
        return framework::InvariantNumber::ParseInt32(rest);
    } catch (const std::exception&) {
        return 0;
    }
}

void AppInfoManager::GetOnlineOsCountryCode_Override(CountryCodeCallback callback) {
    OsCountryCodeCallBack = std::move(callback);
    GetOnlineOsCountryCode();
}

void AppInfoManager::OnlineIsoCountryCodeCallback(const std::string& data) {
    framework::CLog::Log("AppInfo:收到设备地区回调：" + data);
    std::string country = Util::Value(Util::DataParse(data), "result");
    if (country.empty()) {
        framework::CLog::Log("AppInfo:通过在线参数获取的设备地区为null，调用本地的：");
        country = GetOsCountryCode().value_or("");
    }
    if (OsCountryCodeCallBack) OsCountryCodeCallBack(country);
}

AppInfoManager::JavaString AppInfoManager::GetIDFA() {
    framework::CLog::LogCode("调用代理层getIDFA: 结果为:[]");
    return std::nullopt;
}

std::int32_t AppInfoManager::GetATTrackStateStatic() {
    framework::CLog::LogCode("调用代理层getATTrackStateStatic: 结果为:[0]");
    return 0;
}

void AppInfoManager::ShowAllowedUserATTrackStatic() {
    framework::CLog::LogCode("调用代理层showAllowedUserATTrackStatic:");
}

}  // namespace sdk
