#include "sdk/AppInfoAndroid.h"

#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {

AppInfoAndroid::JavaString AppInfoAndroid::GetPackageName() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getPackageName", NativeLine::Write,
                                        {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetVersionName() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getVersionName", NativeLine::Write,
                                        {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetInstallVersion() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getInstallVersion", NativeLine::Write,
                                        {});
}
bool AppInfoAndroid::IsInstallVersion() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isInstallVersion", NativeLine::Write, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetAppChannel() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getAppChannel", NativeLine::Write,
                                        {});
}
std::int32_t AppInfoAndroid::GetAppChannelId() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getAppChannelId", NativeLine::Write,
                                          {});
}
void AppInfoAndroid::SetAppChannelId(std::int32_t channelId) {
    NativeCall::Call(AndroidClass::GameActHelper(), "setAppChannelId", NativeLine::Write, {"channelId"},
                     channelId);
}
bool AppInfoAndroid::IsFirstStartVer() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isFirstStartVer", NativeLine::Write, {});
}
std::int32_t AppInfoAndroid::GetStartNum() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getStartNum", NativeLine::Write,
                                          {});
}
std::int64_t AppInfoAndroid::GetFirstInstallTime() {
    return NativeCall::Call<std::int64_t>(AndroidClass::GameActHelper(), "getFirstInstallTime",
                                          NativeLine::Write, {});
}
std::int32_t AppInfoAndroid::GetScreenWidth() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getScreenWidth", NativeLine::Write,
                                          {});
}
std::int32_t AppInfoAndroid::GetScreenHeight() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getScreenHeight", NativeLine::Write,
                                          {});
}
std::int32_t AppInfoAndroid::GetSystemLanguage() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getSystemLanguage",
                                          NativeLine::Write, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetDeviceId() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getDeviceId", NativeLine::MaskResult,
                                        {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetUUID() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getUUID", NativeLine::MaskResult, {});
}
bool AppInfoAndroid::IsWifi() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isWifi", NativeLine::Write, {});
}
bool AppInfoAndroid::IsRootSystem() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isRootSystem", NativeLine::Write, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetOsCountryCode() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getOsCountryCode", NativeLine::Write,
                                        {});
}
std::int32_t AppInfoAndroid::GetPublishCountryCode() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getPublishCountryCode",
                                          NativeLine::Write, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetPhoneInfo() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getPhoneInfo", NativeLine::Write, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetLocalMacAddress() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getLocalMacAddress",
                                        NativeLine::MaskResult, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetAndroidId() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getAndroidId", NativeLine::MaskResult,
                                        {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetIMEI() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getIMEI", NativeLine::MaskResult, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetIMSI() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getIMSI", NativeLine::MaskResult, {});
}
std::int64_t AppInfoAndroid::GetAppBuildTime() {
    return NativeCall::Call<std::int64_t>(AndroidClass::GameActHelper(), "getAppBuildTime", NativeLine::Write,
                                          {});
}
void AppInfoAndroid::ShowPreferences() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showPreferences", NativeLine::Write, {});
}
std::int32_t AppInfoAndroid::GetSDAvailableSizeStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getSDAvailableSizeStatic",
                                          NativeLine::Write, {});
}
std::int32_t AppInfoAndroid::GetDesignModeStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getDesignModeStatic",
                                          NativeLine::Write, {});
}
bool AppInfoAndroid::ShowMoreGameStatic() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "showMoreGameStatic", NativeLine::Write, {});
}
AppInfoAndroid::JavaString AppInfoAndroid::GetOnlineConfigParams(const std::string& param) {
    return NativeCall::Call<JavaString>(AndroidClass::BaseActivityHelper(), "getOnlineConfigParams",
                                        NativeLine::Write, {"param"}, param);
}
AppInfoAndroid::JavaString AppInfoAndroid::GetOnlineConfigParamsByAppVer(const std::string& param) {
    return NativeCall::Call<JavaString>(AndroidClass::BaseActivityHelper(), "getOnlineConfigParamsByAppVer",
                                        NativeLine::Write, {"param"}, param);
}
void AppInfoAndroid::SetGameId(std::int32_t gameId) {
    NativeCall::Call(AndroidClass::GameActHelper(), "setGameId", NativeLine::Write, {"gameId"}, gameId);
}
std::int32_t AppInfoAndroid::GetDeviceLocalStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getDeviceLocalStatic",
                                          NativeLine::Write, {});
}
void AppInfoAndroid::JumpToAppSetting() {
    NativeCall::Call(AndroidClass::GameActHelper(), "jumpToAppSetting", NativeLine::Write, {});
}
void AppInfoAndroid::GetOnlineOsCountryCode() {
    NativeCall::Call(AndroidClass::GameActHelper(), "getOnlineOsCountryCode", NativeLine::Write, {});
}
std::int32_t AppInfoAndroid::GetLocaleLanguageCode() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getLocaleLanguageCode",
                                          NativeLine::Write, {});
}

}  // namespace sdk
