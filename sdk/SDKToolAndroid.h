#pragma once

#include <cstdint>
#include <string>

#include "platform/android/JavaValue.h"

namespace sdk {

// One static wrapper per Java method that the device-tools manager forwards to.
class SDKToolAndroid {
public:
    using JavaString = platform::android::JavaString;

    static void VibrateStatic(std::int64_t milliseconds, std::int32_t shakeLevel);
    static void ShowToast(const std::string& msg);
    static void ShowExitDialog();
    static void OpenUrl(const std::string& url);
    static void CopyMsgToClipboard(const std::string& msg);
    static JavaString GetClipboardMsg();
    static void Copy2SystemDCIM(const std::string& copyFile);
    static void GotoAppStore(const std::string& packageName);
    static JavaString GetNetworkTypeStatic();
    static bool IsShowPolicy();
    static void GotoTermsServiceStatic();
    static void GotoPrivacyPolicyStatic();
    static void OpenApp(std::int32_t id);
    static bool IsAppInstalled(std::int32_t id);
    static bool IsShowRealNameRegistration();
    static bool IsShowContactInformation();
    static std::int32_t GetDurationTimeStatic();
    static bool OnlineResStatic();
    static void GameStart();
    static void PreloadEffect(const std::string& path);
    static std::int32_t PlayEffect(const std::string& path, bool isLoop);
    static std::int32_t PlayEffect(const std::string& path, bool isLoop, float pitch, float pan, float gain);
    static void PauseEffect(std::int32_t soundId);
    static void ResumeEffect(std::int32_t soundId);
    static void StopEffect(std::int32_t soundId);
    static float GetEffectsVolume();
    static void SetEffectsVolume(float volume);
    static void UnloadEffect(const std::string& path);
    static void PauseAllEffects();
    static void ResumeAllEffects();
    static void StopAllEffects();
    static void SetAudioFocus(bool isAudioFocus);
    static void End();
    static std::int32_t GetDaysByFirstLaunch();
    static bool IsDebugVersion();
    static std::int32_t GetGameBanHaoType();
    static void ShowGameBanHao();
    static JavaString CreateQRcodeSyncStatic(const std::string& content, std::int32_t widthPix,
                                             std::int32_t heightPix, std::int32_t padding);
    static JavaString CreateQRcodeAsyncStatic(const std::string& content, std::int32_t widthPix,
                                              std::int32_t heightPix, std::int32_t padding);
    static JavaString CheckSensitiveWord(const std::string& content);
    static void ShowUnionGameStatic(std::int32_t gameType, const std::string& gameName);
    static void GoUnionGameHomeStatic();
    static std::int32_t GetGameHomePageEngineStatic();
    static JavaString GetPreviousVersion();
    static std::int32_t GetNetworkingStateStatic();
    static JavaString GetShiLingTiShiStatic();
    static void SetAppDebugStatic(std::int32_t debug);
    static std::int32_t GetAppDebugStatic();
    static bool CanShowOppoGameCenterStatic();
    static void OpenOppoGameCenterStatic();
    static std::int32_t GetKeyboardHeightStatic();
    static std::int32_t GetPhotoCameraAuthorizationStateStatic(std::int32_t ptype);
    static void ShowPhotoCameraAuthorizationStatic(std::int32_t ptype);
    static std::int64_t GetServerTimeByServerTimeZoneStatic();
    static std::int32_t GetAppInfoPageVersion();
    static void DownloadGoogleAsset(const std::string& moduleName);
    static JavaString GetGoogleAssetPath(const std::string& moduleName);
    static void GameShowDelayNotify(const std::string& jsonStr);
    static void GameClearLocalNotify(const std::string& notifyId);
    static bool GameGetNotificationOpenState();
    static JavaString GetGlobelIntent();
    static bool IsPocoTestStatic();
    static std::int32_t GetSDAvailableSizeStatic();
    static void SetUserProperty(const std::string& jsonString, bool isSaveToLocal);
    static void CheckSensitiveWordByUrlStatic(const std::string& value);
};

}  // namespace sdk
