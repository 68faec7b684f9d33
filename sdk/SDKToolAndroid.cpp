#include "sdk/SDKToolAndroid.h"

#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {

void SDKToolAndroid::VibrateStatic(std::int64_t milliseconds, std::int32_t shakeLevel) {
    NativeCall::Call(AndroidClass::GameActHelper(), "vibrateStatic", NativeLine::Write,
                     {"milliseconds", "shakeLevel"}, milliseconds, shakeLevel);
}
void SDKToolAndroid::ShowToast(const std::string& msg) {
    NativeCall::Call(AndroidClass::GameActHelper(), "showToast", NativeLine::Write, {"msg"}, msg);
}
void SDKToolAndroid::ShowExitDialog() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showExitDialog", NativeLine::Write, {});
}
void SDKToolAndroid::OpenUrl(const std::string& url) {
    NativeCall::Call(AndroidClass::GameActHelper(), "openUrl", NativeLine::Write, {"url"}, url);
}
void SDKToolAndroid::CopyMsgToClipboard(const std::string& msg) {
    NativeCall::Call(AndroidClass::GameActHelper(), "copyMsgToClipboard", NativeLine::Write, {"msg"}, msg);
}
SDKToolAndroid::JavaString SDKToolAndroid::GetClipboardMsg() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getClipboardMsg", NativeLine::Write,
                                        {});
}
void SDKToolAndroid::Copy2SystemDCIM(const std::string& copyFile) {
    NativeCall::Call(AndroidClass::GameActHelper(), "copy2SystemDCIM", NativeLine::Write, {"copyFile"},
                     copyFile);
}
void SDKToolAndroid::GotoAppStore(const std::string& packageName) {
    NativeCall::Call(AndroidClass::GameActHelper(), "gotoAppStore", NativeLine::Write, {"packageName"},
                     packageName);
}
SDKToolAndroid::JavaString SDKToolAndroid::GetNetworkTypeStatic() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getNetworkTypeStatic",
                                        NativeLine::Write, {});
}
bool SDKToolAndroid::IsShowPolicy() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowPolicy", NativeLine::Write, {});
}
void SDKToolAndroid::GotoTermsServiceStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "gotoTermsServiceStatic", NativeLine::Write, {});
}
void SDKToolAndroid::GotoPrivacyPolicyStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "gotoPrivacyPolicyStatic", NativeLine::Write, {});
}
void SDKToolAndroid::OpenApp(std::int32_t id) {
    NativeCall::Call(AndroidClass::GameActHelper(), "openApp", NativeLine::Write, {"id"}, id);
}
bool SDKToolAndroid::IsAppInstalled(std::int32_t id) {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isAppInstalled", NativeLine::Write, {"id"},
                                  id);
}
bool SDKToolAndroid::IsShowRealNameRegistration() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowRealNameRegistration",
                                  NativeLine::Write, {});
}
bool SDKToolAndroid::IsShowContactInformation() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isShowContactInformation",
                                  NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetDurationTimeStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getDurationTimeStatic",
                                          NativeLine::Write, {});
}
bool SDKToolAndroid::OnlineResStatic() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "onlineResStatic", NativeLine::Write, {});
}
void SDKToolAndroid::GameStart() {
    NativeCall::Call(AndroidClass::GameActHelper(), "gameStart", NativeLine::Write, {});
}
void SDKToolAndroid::PreloadEffect(const std::string& path) {
    NativeCall::Call(AndroidClass::GameActHelper(), "preloadEffect", NativeLine::Write, {"path"}, path);
}
std::int32_t SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop) {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "playEffect", NativeLine::Skip,
                                          {"path", "isLoop"}, path, isLoop);
}
std::int32_t SDKToolAndroid::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan,
                                        float gain) {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "playEffect", NativeLine::Skip,
                                          {"path", "isLoop", "pitch", "pan", "gain"}, path, isLoop, pitch,
                                          pan, gain);
}
void SDKToolAndroid::PauseEffect(std::int32_t soundId) {
    NativeCall::Call(AndroidClass::GameActHelper(), "pauseEffect", NativeLine::Write, {"soundId"}, soundId);
}
void SDKToolAndroid::ResumeEffect(std::int32_t soundId) {
    NativeCall::Call(AndroidClass::GameActHelper(), "resumeEffect", NativeLine::Write, {"soundId"}, soundId);
}
void SDKToolAndroid::StopEffect(std::int32_t soundId) {
    NativeCall::Call(AndroidClass::GameActHelper(), "stopEffect", NativeLine::Skip, {"soundId"}, soundId);
}
float SDKToolAndroid::GetEffectsVolume() {
    return NativeCall::Call<float>(AndroidClass::GameActHelper(), "getEffectsVolume", NativeLine::Write, {});
}
void SDKToolAndroid::SetEffectsVolume(float volume) {
    NativeCall::Call(AndroidClass::GameActHelper(), "setEffectsVolume", NativeLine::Write, {"volume"},
                     volume);
}
void SDKToolAndroid::UnloadEffect(const std::string& path) {
    NativeCall::Call(AndroidClass::GameActHelper(), "unloadEffect", NativeLine::Write, {"path"}, path);
}
void SDKToolAndroid::PauseAllEffects() {
    NativeCall::Call(AndroidClass::GameActHelper(), "pauseAllEffects", NativeLine::Write, {});
}
void SDKToolAndroid::ResumeAllEffects() {
    NativeCall::Call(AndroidClass::GameActHelper(), "resumeAllEffects", NativeLine::Write, {});
}
void SDKToolAndroid::StopAllEffects() {
    NativeCall::Call(AndroidClass::GameActHelper(), "stopAllEffects", NativeLine::Write, {});
}
void SDKToolAndroid::SetAudioFocus(bool isAudioFocus) {
    NativeCall::Call(AndroidClass::GameActHelper(), "setAudioFocus", NativeLine::Write, {"isAudioFocus"},
                     isAudioFocus);
}
void SDKToolAndroid::End() {
    NativeCall::Call(AndroidClass::GameActHelper(), "end", NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetDaysByFirstLaunch() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getDaysByFirstLaunch",
                                          NativeLine::Write, {});
}
bool SDKToolAndroid::IsDebugVersion() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "isDebugVersion", NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetGameBanHaoType() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getGameBanHaoType",
                                          NativeLine::Write, {});
}
void SDKToolAndroid::ShowGameBanHao() {
    NativeCall::Call(AndroidClass::GameActHelper(), "showGameBanHao", NativeLine::Write, {});
}
SDKToolAndroid::JavaString SDKToolAndroid::CreateQRcodeSyncStatic(const std::string& content,
                                                                  std::int32_t widthPix,
                                                                  std::int32_t heightPix,
                                                                  std::int32_t padding) {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "createQRcodeSyncStatic",
                                        NativeLine::Write, {"content", "widthPix", "heightPix", "padding"},
                                        content, widthPix, heightPix, padding);
}
SDKToolAndroid::JavaString SDKToolAndroid::CreateQRcodeAsyncStatic(const std::string& content,
                                                                   std::int32_t widthPix,
                                                                   std::int32_t heightPix,
                                                                   std::int32_t padding) {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "createQRcodeAsyncStatic",
                                        NativeLine::Write, {"content", "widthPix", "heightPix", "padding"},
                                        content, widthPix, heightPix, padding);
}
SDKToolAndroid::JavaString SDKToolAndroid::CheckSensitiveWord(const std::string& content) {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "checkSensitiveWord",
                                        NativeLine::Write, {"content"}, content);
}
void SDKToolAndroid::ShowUnionGameStatic(std::int32_t gameType, const std::string& gameName) {
    NativeCall::Call(AndroidClass::GameActHelper(), "showUnionGameStatic", NativeLine::Write,
                     {"gameType", "gameName"}, gameType, gameName);
}
void SDKToolAndroid::GoUnionGameHomeStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "goUnionGameHomeStatic", NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetGameHomePageEngineStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getGameHomePageEngineStatic",
                                          NativeLine::Write, {});
}
SDKToolAndroid::JavaString SDKToolAndroid::GetPreviousVersion() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getPreviousVersion",
                                        NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetNetworkingStateStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getNetworkingStateStatic",
                                          NativeLine::Write, {});
}
SDKToolAndroid::JavaString SDKToolAndroid::GetShiLingTiShiStatic() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getShiLingTiShiStatic",
                                        NativeLine::Write, {});
}
void SDKToolAndroid::SetAppDebugStatic(std::int32_t debug) {
    NativeCall::Call(AndroidClass::BaseActivityHelper(), "setAppDebugStatic", NativeLine::Write, {"debug"},
                     debug);
}
std::int32_t SDKToolAndroid::GetAppDebugStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::BaseActivityHelper(), "getAppDebugStatic",
                                          NativeLine::Write, {});
}
bool SDKToolAndroid::CanShowOppoGameCenterStatic() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "canShowOppoGameCenterStatic",
                                  NativeLine::Write, {});
}
void SDKToolAndroid::OpenOppoGameCenterStatic() {
    NativeCall::Call(AndroidClass::GameActHelper(), "openOppoGameCenterStatic", NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetKeyboardHeightStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getKeyboardHeightStatic",
                                          NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetPhotoCameraAuthorizationStateStatic(std::int32_t ptype) {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(),
                                          "getPhotoCameraAuthorizationStateStatic", NativeLine::Write,
                                          {"ptype"}, ptype);
}
void SDKToolAndroid::ShowPhotoCameraAuthorizationStatic(std::int32_t ptype) {
    NativeCall::Call(AndroidClass::GameActHelper(), "showPhotoCameraAuthorizationStatic", NativeLine::Write,
                     {"ptype"}, ptype);
}
std::int64_t SDKToolAndroid::GetServerTimeByServerTimeZoneStatic() {
    return NativeCall::Call<std::int64_t>(AndroidClass::GameActHelper(),
                                          "getServerTimeByServerTimeZoneStatic", NativeLine::Skip, {});
}
std::int32_t SDKToolAndroid::GetAppInfoPageVersion() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getAppInfoPageVersion",
                                          NativeLine::Write, {});
}
void SDKToolAndroid::DownloadGoogleAsset(const std::string& moduleName) {
    NativeCall::Call(AndroidClass::GameActHelper(), "downloadGoogleAsset", NativeLine::Write, {"moduleName"},
                     moduleName);
}
SDKToolAndroid::JavaString SDKToolAndroid::GetGoogleAssetPath(const std::string& moduleName) {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getGoogleAssetPath",
                                        NativeLine::Write, {"moduleName"}, moduleName);
}
void SDKToolAndroid::GameShowDelayNotify(const std::string& jsonStr) {
    NativeCall::Call(AndroidClass::GameActHelper(), "gameShowDelayNotify", NativeLine::Write, {"jsonStr"},
                     jsonStr);
}
void SDKToolAndroid::GameClearLocalNotify(const std::string& notifyId) {
    NativeCall::Call(AndroidClass::GameActHelper(), "gameClearLocalNotify", NativeLine::Write, {"notifyId"},
                     notifyId);
}
bool SDKToolAndroid::GameGetNotificationOpenState() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "gameGetNotificationOpenState",
                                  NativeLine::Write, {});
}
SDKToolAndroid::JavaString SDKToolAndroid::GetGlobelIntent() {
    return NativeCall::Call<JavaString>(AndroidClass::GameActHelper(), "getGlobelIntent", NativeLine::Write,
                                        {});
}
bool SDKToolAndroid::IsPocoTestStatic() {
    return NativeCall::Call<bool>(AndroidClass::GameActHelper(), "IsPocoTestStatic", NativeLine::Write, {});
}
std::int32_t SDKToolAndroid::GetSDAvailableSizeStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::GameActHelper(), "getSDAvailableSizeStatic",
                                          NativeLine::Write, {});
}
void SDKToolAndroid::SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {
    NativeCall::Call(AndroidClass::GameActHelper(), "setUserProperty", NativeLine::Write,
                     {"jsonString", "isSaveToLocal"}, jsonString, isSaveToLocal);
}
void SDKToolAndroid::CheckSensitiveWordByUrlStatic(const std::string& value) {
    NativeCall::Call(AndroidClass::GameActHelper(), "checkSensitiveWordByUrlStatic", NativeLine::Write,
                     {"value"}, value);
}

}  // namespace sdk
