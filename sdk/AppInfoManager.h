#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/android/JavaValue.h"

namespace sdk {

// Questions about the installed application and the device, and the publisher's online parameters. Every
// value comes from the native SDK; while the ignore-SDK setting is on nothing is asked and each operation
// answers its default (false, 0, absent). A component of the SDK manager's object, where the native answers
// arrive.
class AppInfoManager : public platform::Behaviour {
public:
    using JavaString = platform::android::JavaString;
    using CountryCodeCallback = std::function<void(const std::string& countryCode)>;

    static constexpr const char* oppo = "oppo";
    static constexpr const char* vivo = "vivo";
    static constexpr const char* xiaomi = "xiaomi";
    static constexpr const char* huawei = "huawei";
    static constexpr const char* google = "google";
    static constexpr const char* toutiao = "toutiao";

    static AppInfoManager* Instance() { return instance_.get(); }

    void Awake() override;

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
    static std::int32_t GetDeviceLocalStatic();
    static void JumpToAppSetting();
    static std::int32_t GetLocaleLanguageCode();

    // Ids from 3000 to 5000 are valid and recorded in the application settings; any other id is reported
    // as an error and by a toast. The native SDK receives the id in both cases.
    static void SetGameId(std::int32_t gameId);
    // The channel code (first key contained in the channel text, 0 for none) and the sub-channel number.
    static std::pair<std::int32_t, std::int32_t> GetAppChannel_Override();
    // The device's country as the publisher's servers see it, answered later; the callback stays for later
    // answers until another request replaces it.
    void GetOnlineOsCountryCode_Override(CountryCodeCallback callback);
    // The native answer to that request.
    void OnlineIsoCountryCodeCallback(const std::string& data);

    // The advertising identifier does not exist on this platform.
    static JavaString GetIDFA();
    static std::int32_t GetATTrackStateStatic();
    static void ShowAllowedUserATTrackStatic();

private:
    static void GetOnlineOsCountryCode();
    static std::int32_t GetAppChannelChild(const std::string& channel, const std::string& key);

    CountryCodeCallback OsCountryCodeCallBack;

    static inline platform::Ref<AppInfoManager> instance_;
};

}  // namespace sdk
