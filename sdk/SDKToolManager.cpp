/*
 * Puts the NativeSdk::Ignored() check in front of calls into SDKToolAndroid: while it holds, the
 * native side is not asked and the caller gets a neutral default. On top of these thin wrappers
 * sit methods that add a rule, such as the player's vibration setting or the server time offset.
 * Two questions are answered later, not by a return value: the asking method stores a callback in
 * the component and then calls the native side, and a handler registered in Awake parses the
 * arriving text and runs that callback. An answer can be delivered only after Awake has run.
 */
#include "sdk/SDKToolManager.h"

#include <limits>

#include "framework/AppSetting.h"
#include "framework/CLog.h"
#include "framework/FileManager.h"
#include "framework/GlobalData.h"
#include "framework/Json.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Value.h"
#include "sdk/FrameworkLangText.h"
#include "sdk/NativeSdk.h"
#include "sdk/SDKToolAndroid.h"
#include "sdk/Util.h"

QUELLMOOR_COMPONENT("sdk.SDKToolManager", sdk::SDKToolManager, platform::Behaviour)

namespace sdk {
void SDKToolManager::Awake() {
    // Instance() leads to this component only from here on, so code that may run earlier has to
    // test its result for null, as the bridge does.
    instance_ = this;
    // Taken once: Start and the bridge read this stored copy, so a native answer that changes
    // later is not seen, and it is false when the SDK was ignored at this moment.
    IsDebugVer = IsDebugVersion();
    // Both handlers capture a bare this pointer, so they may run only while this component is
    // alive.
    RegisterMessageHandler("checkSensitiveWordCallback",
                           [this](const std::string& data) { CheckSensitiveWordCallback(data); });
    RegisterMessageHandler("showPhotoCameraAuthorizationCallback",
                           [this](const std::string& data) { ShowPhotoCameraAuthorizationCallback(data); });
    // The framework's storage errors reach the player as a toast of their text.
    framework::FileManager::Instance().SetSaveErrorNotice(
        [](const std::string& key) { ShowToast(FrameworkLangText(key)); });
}

// Relies on Awake having filled IsDebugVer. A version package stays silent even with the debug
// flag set; any other package shows the test-build toast only when the flag is true.
void SDKToolManager::Start() {
    if (!framework::AppSetting::IsVersionPackage && IsDebugVer) ShowToast("请注意，这个包是测试包！！！！");
}

void SDKToolManager::VibrateStatic(std::int64_t milliseconds, std::int32_t shakeLevel) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::VibrateStatic(milliseconds, shakeLevel);
}
void SDKToolManager::ShowToast(const std::string& msg) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ShowToast(msg);
}
void SDKToolManager::ShowExitDialog() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ShowExitDialog();
}
void SDKToolManager::OpenUrl(const std::string& url) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::OpenUrl(url);
}
void SDKToolManager::CopyMsgToClipboard(const std::string& msg) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::CopyMsgToClipboard(msg);
}
SDKToolManager::JavaString SDKToolManager::GetClipboardMsg() {
    // A default-built JavaString is the answer of each string getter here while the SDK is
    // ignored, so a caller must be ready for it as well as for native text.
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::GetClipboardMsg();
}
void SDKToolManager::Copy2SystemDCIM(const std::string& copyFile) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::Copy2SystemDCIM(copyFile);
}
void SDKToolManager::GotoAppStore(const std::string& packageName) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GotoAppStore(packageName);
}
SDKToolManager::JavaString SDKToolManager::GetNetworkTypeStatic() {
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::GetNetworkTypeStatic();
}
bool SDKToolManager::IsShowPolicy() {
    // False covers two cases, a native no and an SDK that was not asked; the other yes-or-no
    // wrappers share this.
    return NativeSdk::Ignored() ? false : SDKToolAndroid::IsShowPolicy();
}
void SDKToolManager::GotoTermsServiceStatic() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GotoTermsServiceStatic();
}
void SDKToolManager::GotoPrivacyPolicyStatic() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GotoPrivacyPolicyStatic();
}
void SDKToolManager::OpenApp(std::int32_t id) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::OpenApp(id);
}
bool SDKToolManager::IsAppInstalled(std::int32_t id) {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::IsAppInstalled(id);
}
bool SDKToolManager::IsShowRealNameRegistration() {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::IsShowRealNameRegistration();
}
bool SDKToolManager::IsShowContactInformation() {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::IsShowContactInformation();
}
std::int32_t SDKToolManager::GetDurationTimeStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetDurationTimeStatic();
}
bool SDKToolManager::OnlineResStatic() {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::OnlineResStatic();
}
void SDKToolManager::GameStart() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GameStart();
}
void SDKToolManager::PreloadEffect(const std::string& path) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::PreloadEffect(path);
}
std::int32_t SDKToolManager::PlayEffect(const std::string& path, bool isLoop) {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::PlayEffect(path, isLoop);
}
std::int32_t SDKToolManager::PlayEffect(const std::string& path, bool isLoop, float pitch, float pan,
                                        float gain) {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::PlayEffect(path, isLoop, pitch, pan, gain);
}
void SDKToolManager::PauseEffect(std::int32_t soundId) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::PauseEffect(soundId);
}
void SDKToolManager::ResumeEffect(std::int32_t soundId) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ResumeEffect(soundId);
}
void SDKToolManager::StopEffect(std::int32_t soundId) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::StopEffect(soundId);
}
void SDKToolManager::SetEffectsVolume(float volume) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::SetEffectsVolume(volume);
}
void SDKToolManager::UnloadEffect(const std::string& path) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::UnloadEffect(path);
}
void SDKToolManager::PauseAllEffects() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::PauseAllEffects();
}
void SDKToolManager::ResumeAllEffects() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ResumeAllEffects();
}
void SDKToolManager::StopAllEffects() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::StopAllEffects();
}
void SDKToolManager::SetAudioFocus(bool isAudioFocus) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::SetAudioFocus(isAudioFocus);
}
void SDKToolManager::End() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::End();
}
std::int32_t SDKToolManager::GetDaysByFirstLaunch() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetDaysByFirstLaunch();
}
bool SDKToolManager::IsDebugVersion() {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::IsDebugVersion();
}
std::int32_t SDKToolManager::GetGameBanHaoType() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetGameBanHaoType();
}
void SDKToolManager::ShowGameBanHao() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ShowGameBanHao();
}
SDKToolManager::JavaString SDKToolManager::CreateQRcodeSyncStatic(const std::string& content,
                                                                  std::int32_t widthPix,
                                                                  std::int32_t heightPix,
                                                                  std::int32_t padding) {
    return NativeSdk::Ignored()
               ? JavaString()
               : SDKToolAndroid::CreateQRcodeSyncStatic(content, widthPix, heightPix, padding);
}
SDKToolManager::JavaString SDKToolManager::CreateQRcodeAsyncStatic(const std::string& content,
                                                                   std::int32_t widthPix,
                                                                   std::int32_t heightPix,
                                                                   std::int32_t padding) {
    return NativeSdk::Ignored()
               ? JavaString()
               : SDKToolAndroid::CreateQRcodeAsyncStatic(content, widthPix, heightPix, padding);
}
// The answer is this return value; the stored word callback is not involved, unlike in the check
// by URL.
SDKToolManager::JavaString SDKToolManager::CheckSensitiveWord(const std::string& content) {
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::CheckSensitiveWord(content);
}
void SDKToolManager::ShowUnionGameStatic(std::int32_t gameType, const std::string& gameName) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ShowUnionGameStatic(gameType, gameName);
}
void SDKToolManager::GoUnionGameHomeStatic() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GoUnionGameHomeStatic();
}
std::int32_t SDKToolManager::GetGameHomePageEngineStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetGameHomePageEngineStatic();
}
SDKToolManager::JavaString SDKToolManager::GetPreviousVersion() {
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::GetPreviousVersion();
}
std::int32_t SDKToolManager::GetNetworkingStateStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetNetworkingStateStatic();
}
SDKToolManager::JavaString SDKToolManager::GetShiLingTiShiStatic() {
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::GetShiLingTiShiStatic();
}
void SDKToolManager::SetAppDebugStatic(std::int32_t debug) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::SetAppDebugStatic(debug);
}
std::int32_t SDKToolManager::GetAppDebugStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetAppDebugStatic();
}
void SDKToolManager::OpenOppoGameCenterStatic() {
    if (!NativeSdk::Ignored()) SDKToolAndroid::OpenOppoGameCenterStatic();
}
std::int32_t SDKToolManager::GetKeyboardHeightStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetKeyboardHeightStatic();
}
std::int32_t SDKToolManager::GetPhotoCameraAuthorizationStateStatic(std::int32_t ptype) {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetPhotoCameraAuthorizationStateStatic(ptype);
}
void SDKToolManager::ShowPhotoCameraAuthorizationStatic(std::int32_t ptype) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::ShowPhotoCameraAuthorizationStatic(ptype);
}
// Gives the raw native time, before the offset is taken off. The default 0 is the same value that
// GetServerTimeByServerTimeZone reads as no time known, so another default here would be shifted
// as if it were real.
std::int64_t SDKToolManager::GetServerTimeByServerTimeZoneStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetServerTimeByServerTimeZoneStatic();
}
std::int32_t SDKToolManager::GetAppInfoPageVersion() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetAppInfoPageVersion();
}
void SDKToolManager::DownloadGoogleAsset(const std::string& moduleName) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::DownloadGoogleAsset(moduleName);
}
SDKToolManager::JavaString SDKToolManager::GetGoogleAssetPath(const std::string& moduleName) {
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::GetGoogleAssetPath(moduleName);
}
void SDKToolManager::GameShowDelayNotify(const std::string& jsonStr) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GameShowDelayNotify(jsonStr);
}
void SDKToolManager::GameClearLocalNotify(const std::string& notifyId) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::GameClearLocalNotify(notifyId);
}
bool SDKToolManager::GameGetNotificationOpenState() {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::GameGetNotificationOpenState();
}
SDKToolManager::JavaString SDKToolManager::GetGlobelIntent() {
    return NativeSdk::Ignored() ? JavaString() : SDKToolAndroid::GetGlobelIntent();
}
bool SDKToolManager::IsPocoTestStatic() {
    return NativeSdk::Ignored() ? false : SDKToolAndroid::IsPocoTestStatic();
}
std::int32_t SDKToolManager::GetSDAvailableSizeStatic() {
    return NativeSdk::Ignored() ? 0 : SDKToolAndroid::GetSDAvailableSizeStatic();
}
void SDKToolManager::SetUserProperty(const std::string& jsonString, bool isSaveToLocal) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::SetUserProperty(jsonString, isSaveToLocal);
}
void SDKToolManager::CheckSensitiveWordByUrlStatic(const std::string& value) {
    if (!NativeSdk::Ignored()) SDKToolAndroid::CheckSensitiveWordByUrlStatic(value);
}

float SDKToolManager::GetEffectsVolume() {
    // Kept in a local so that the native side is asked once and the logged value is the returned
    // one. The line is written while the SDK is ignored too, then with the volume 0.
    const float volume = NativeSdk::Ignored() ? 0.0f : SDKToolAndroid::GetEffectsVolume();
    framework::CLog::LogCode("调用代理层getEffectsVolume: 结果为:[" + platform::Value(volume).ToString() +
                             "]");
    return volume;
}

bool SDKToolManager::CanShowOppoGameCenterStatic() {
    // The && stops at an ignored SDK, so the native side is not asked and the log shows False.
    const bool canShow = !NativeSdk::Ignored() && SDKToolAndroid::CanShowOppoGameCenterStatic();
    framework::CLog::LogCode(std::string("调用代理层canShowOppoGameCenterStatic: 结果为:[") +
                             (canShow ? "True" : "False") + "]");
    return canShow;
}

void SDKToolManager::VibrateStatic_Override(std::int64_t milliseconds, std::int32_t shakeLevel) {
    // Only 0 blocks; any other value of the setting lets the call through to the check for an
    // ignored SDK.
    if (framework::GlobalData::Vibration() == 0) return;
    VibrateStatic(milliseconds, shakeLevel);
}

void SDKToolManager::GameStart_Override() {
    GameStart();
}

bool SDKToolManager::IsGameHomeEngine() {
    // Exactly 1 means yes: 0, which is also the default of an ignored SDK, and 2 both give false.
    return GetGameHomePageEngineStatic() == 1;
}

std::int64_t SDKToolManager::GetServerTimeByServerTimeZone() {
    const std::int64_t time = GetServerTimeByServerTimeZoneStatic();
    // Tested before the subtraction, since an unknown time would otherwise come out as -28800000.
    // A known time of 30000000 becomes 1200000.
    if (time == 0) return 0;
    // A native answer this far below zero would wrap; it stays at the lowest time instead.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    // The offset is added to the lowest value instead of being taken from time first, because
    // signed overflow is undefined and a test afterwards would come too late. With time at lowest
    // + 1 the result is lowest; at lowest + 28800000 the test is false and the subtraction gives
    // exactly lowest.
    if (time < lowest + kServerTimeZoneOffset) return lowest;
    return time - kServerTimeZoneOffset;
}

SDKToolManager::JavaString SDKToolManager::CheckSensitiveWord_M(const std::string& content) {
    return CheckSensitiveWord(content);
}

void SDKToolManager::CheckSensitiveWordByUrlStatic_M(const std::string& content, WordCallback callback) {
    // Stored before the native call, so an answer that arrives during it already finds the
    // callback. There is one slot: a second request replaces the callback of the first. While the
    // SDK is ignored the callback is stored but nothing is asked, so a caller must not wait on it.
    CheckSensitiveWordCallBack = std::move(callback);
    CheckSensitiveWordByUrlStatic(content);
}

void SDKToolManager::ShowPhotoCameraAuthorizationStatic_Override(std::int32_t type,
                                                                 AuthorizationCallback callback) {
    // The same order and single slot as for the word check, but in a member of its own, so the two
    // kinds of request do not disturb each other. The type goes only to the native side; the
    // callback gets the type named in the answer.
    ShowPhotoCameraAuthorizationCallback_ = std::move(callback);
    ShowPhotoCameraAuthorizationStatic(type);
}

void SDKToolManager::CreateNotify(const NotifyData& notifyData) {
    GameShowDelayNotify(framework::Json::ToJson(notifyData));
}

void SDKToolManager::ClearNotify(const std::string& notifyId) {
    GameClearLocalNotify(notifyId);
}

NotifyParams SDKToolManager::GetNotifyParams() {
    // The intent is fetched and parsed once, so the three values belong to the same text. While
    // the SDK is ignored the parser gets the default JavaString.
    const auto intent = Util::DataParse(GetGlobelIntent());
    // The order here is the order in which NotifyParams takes its values; swapping two strings
    // would still compile and give them the wrong meaning.
    return {Util::Value(intent, "CM_TYPE"), Util::Value(intent, "CM_ACTION"),
            Util::Value(intent, "CM_DATAFIELD")};
}

// The arguments are unnamed because nothing reads them; no notification is made, and the 0 from
// IsAllowedUserNotificationStatic is dropped.
void SDKToolManager::CreateUserNotificationInfoStatic_Override(const std::string& /*title*/,
                                                               const std::string& /*content*/,
                                                               const std::string& /*dateStr*/,
                                                               std::int32_t /*type*/) {
    IsAllowedUserNotificationStatic();
}

void SDKToolManager::CreateBadgeNumberNotificationInfoStatic_Override(const std::string& /*dateStr*/) {
    IsAllowedUserNotificationStatic();
}

// The request follows whatever the answer was. With the header's fixed answer the log shows 0,
// then the request line, and ShowAllowedUserNotificationStatic has an empty body, so the player is
// asked nothing.
void SDKToolManager::CheckAllowedUserNotification() {
    framework::CLog::LogCode("检查APP是否拥有消息权限结果=" +
                             std::to_string(IsAllowedUserNotificationStatic()));
    framework::CLog::LogCode("请求开启通知权限");
    ShowAllowedUserNotificationStatic();
}

void SDKToolManager::CheckSensitiveWordCallback(const std::string& data) {
    framework::CLog::Log("敏感词：" + data);
    const std::string word = Util::Value(Util::DataParse(data), "word");
    // Calling an empty std::function throws, so a message without a stored callback ends here. The
    // callback is not cleared after use: another message runs it again with the new word.
    if (CheckSensitiveWordCallBack) CheckSensitiveWordCallBack(word);
}

void SDKToolManager::ShowPhotoCameraAuthorizationCallback(const std::string& data) {
    const auto parsed = Util::DataParse(data);
    const std::string type = Util::Value(parsed, "type");
    const std::string result = Util::Value(parsed, "result");
    platform::Log::Info("解析相机/相册权限申请回调：videoFlag[" + type + "] result[" + result + "] ");
    // Type and result were logged as the text that arrived; they are turned into numbers only when
    // a callback waits. It stays stored, as the word callback does.
    if (ShowPhotoCameraAuthorizationCallback_)
        ShowPhotoCameraAuthorizationCallback_(NativeSdk::ParsedOrZero(type), NativeSdk::ParsedOrZero(result));
}

}  // namespace sdk
