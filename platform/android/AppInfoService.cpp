/*
 * Registers the calls by which the game asks about the app, the phone and its online
 * configuration. Most are fixed answers grouped by return type; the channel id can be overridden
 * at run time, online parameters are looked up by key, and the online country code comes back
 * through a delayed callback.
 */
#include "platform/android/AppInfoService.h"

#include <string>

#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {

AppInfoService::AppInfoService(Device& device) : device_(device) {
    const char* const g = kGameActHelper;
    // The template argument sets the return type of the whole group, so a new name must go into
    // the list that matches the type the game expects.
    for (const char* name :
         {"getPackageName", "getVersionName", "getInstallVersion", "getAppChannel", "getDeviceId", "getUUID",
          "getOsCountryCode", "getPhoneInfo", "getLocalMacAddress", "getAndroidId", "getIMEI", "getIMSI"})
        device.DefineAnswer<JavaString>(g, name);
    for (const char* name :
         {"isInstallVersion", "isFirstStartVer", "isWifi", "isRootSystem", "showMoreGameStatic"})
        device.DefineAnswer<bool>(g, name);
    for (const char* name :
         {"getStartNum", "getScreenWidth", "getScreenHeight", "getSystemLanguage", "getPublishCountryCode",
          "getSDAvailableSizeStatic", "getDesignModeStatic", "getDeviceLocalStatic", "getLocaleLanguageCode"})
        device.DefineAnswer<std::int32_t>(g, name);
    for (const char* name : {"getFirstInstallTime", "getAppBuildTime"})
        device.DefineAnswer<std::int64_t>(g, name);

    // Declared apart from its handler, since Define takes only code, while the handler below still
    // falls back on the settings' answer of this name.
    device.DeclareAnswer<std::int32_t>("getAppChannelId");
    device.Define<std::int32_t()>(g, "getAppChannelId", [this] {
        // An id set by the game wins over the configured one: after setAppChannelId(7) this
        // returns 7 until Reset. value_or evaluates its argument either way, so the settings are
        // consulted even then.
        return channelId_.value_or(device_.settings().Answer<std::int32_t>("getAppChannelId"));
    });
    device.Define<void(std::int32_t)>(g, "setAppChannelId", [this](std::int32_t id) { channelId_ = id; });
    device.DefineAction<void(std::int32_t)>(g, "setGameId");
    device.DefineAction<void()>(g, "showPreferences");
    device.DefineAction<void()>(g, "jumpToAppSetting");
    // Returns nothing to the caller; the country arrives later through
    // OnlineIsoCountryCodeCallback.
    device.Define<void()>(g, "getOnlineOsCountryCode", [this] { CountryCodeRequested(); });

    device.Define<JavaString(std::string)>(
        kBaseActivityHelper, "getOnlineConfigParams",
        [this](const std::string& key) { return device_.settings().TextOf("onlineParams", key); });
    // Reads its own settings section, so a key present only in onlineParams is not picked up here.
    device.Define<JavaString(std::string)>(
        kBaseActivityHelper, "getOnlineConfigParamsByAppVer",
        [this](const std::string& key) { return device_.settings().TextOf("onlineParamsByAppVer", key); });
}

void AppInfoService::Reset() {
    // Brings back the configured channel id; the handlers stay registered.
    channelId_.reset();
}

// The country as the publisher's servers see it comes back later, as text under "result".
void AppInfoService::CountryCodeRequested() {
    const auto& s = device_.settings();
    device_.Post("OnlineIsoCountryCodeCallback", {{"result", s.Text("countryCode", "online")}},
                 s.Seconds("countryCode", "delay"));
}

}  // namespace platform::android
