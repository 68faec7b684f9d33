#pragma once

#include <cstdint>
#include <string>

#include "platform/android/JavaValue.h"

namespace sdk {

// One static wrapper per Java method that the application-info manager forwards to.
class AppInfoAndroid {
public:
    using JavaString = platform::android::JavaString;

    static JavaString GetPackageName();
    static JavaString GetVersionName();
    static JavaString GetInstallVersion();
    static bool IsInstallVersion();
    static JavaString GetAppChannel();
    static std::int32_t GetAppChannelId();
    static void SetAppChannelId(std::int32_t channelId);
    static bool IsFirstStartVer();
    static std::int32_t GetStartNum();
    static std::int64_t GetFirstInstallTime();
    static std::int32_t GetScreenWidth();
    static std::int32_t GetScreenHeight();
    static std::int32_t GetSystemLanguage();
    static JavaString GetDeviceId();
    static JavaString GetUUID();
    static bool IsWifi();
    static bool IsRootSystem();
    static JavaString GetOsCountryCode();
    static std::int32_t GetPublishCountryCode();
    static JavaString GetPhoneInfo();
    static JavaString GetLocalMacAddress();
    static JavaString GetAndroidId();
    static JavaString GetIMEI();
    static JavaString GetIMSI();
    static std::int64_t GetAppBuildTime();
    static void ShowPreferences();
    static std::int32_t GetSDAvailableSizeStatic();
    static std::int32_t GetDesignModeStatic();
    static bool ShowMoreGameStatic();
    static JavaString GetOnlineConfigParams(const std::string& param);
    static JavaString GetOnlineConfigParamsByAppVer(const std::string& param);
    static void SetGameId(std::int32_t gameId);
    static std::int32_t GetDeviceLocalStatic();
    static void JumpToAppSetting();
    static void GetOnlineOsCountryCode();
    static std::int32_t GetLocaleLanguageCode();
};

}  // namespace sdk
