#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/android/JavaValue.h"
#include "sdk/NotifyData.h"

namespace sdk {

// The device services of the native SDK: toasts, vibration, the exit dialog, links, clipboard, store pages,
// network state, run time and install age, the native sound pool, the collection's home and game switching,
// policy and regulatory pages, test-mode flags, QR codes, sensitive words, camera permission, server time,
// asset packs and local notifications. While the ignore-SDK setting is on nothing is asked and each
// operation answers its default. A component of the SDK manager's object, where the native answers arrive.
class SDKToolManager : public platform::Behaviour {
public:
    using JavaString = platform::android::JavaString;
    using WordCallback = std::function<void(const std::string& word)>;
    using AuthorizationCallback = std::function<void(std::int32_t type, std::int32_t result)>;

    static constexpr std::int64_t kServerTimeZoneOffset = 28800000;

    static SDKToolManager* Instance() { return instance_.get(); }

    // The native debug-build flag, taken once when the manager is created.
    bool IsDebugVer = false;

    void Awake() override;
    void Start() override;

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
    static std::int32_t GetAppInfoPageVersion();
    static void DownloadGoogleAsset(const std::string& moduleName);
    static JavaString GetGoogleAssetPath(const std::string& moduleName);
    static bool GameGetNotificationOpenState();
    static bool IsPocoTestStatic();
    static std::int32_t GetSDAvailableSizeStatic();
    static void SetUserProperty(const std::string& jsonString, bool isSaveToLocal);

    // Vibrates only while the player allows it.
    static void VibrateStatic_Override(std::int64_t milliseconds, std::int32_t shakeLevel);
    // Tells the native SDK that the game has started.
    static void GameStart_Override();
    // Whether the collection's home page runs inside this engine.
    static bool IsGameHomeEngine();
    // The server's time in its time zone moved to UTC; 0 while the native side knows none.
    static std::int64_t GetServerTimeByServerTimeZone();
    static JavaString CheckSensitiveWord_M(const std::string& content);
    void CheckSensitiveWordByUrlStatic_M(const std::string& content, WordCallback callback);
    void ShowPhotoCameraAuthorizationStatic_Override(std::int32_t type, AuthorizationCallback callback);
    static void CreateNotify(const NotifyData& notifyData);
    static void ClearNotify(const std::string& notifyId);
    static NotifyParams GetNotifyParams();

    // Notifications are never reported as allowed on this platform, and nothing is asked.
    static std::int32_t IsAllowedUserNotificationStatic() { return 0; }
    static void ShowAllowedUserNotificationStatic() {}
    static void CancelUserNotificationInfoStatic() {}
    static void CreateUserNotificationInfoStatic_Override(const std::string& title,
                                                          const std::string& content,
                                                          const std::string& dateStr, std::int32_t type);
    static void CreateBadgeNumberNotificationInfoStatic_Override(const std::string& dateStr);
    static void CheckAllowedUserNotification();

private:
    static void VibrateStatic(std::int64_t milliseconds, std::int32_t shakeLevel);
    static void GameStart();
    static JavaString CheckSensitiveWord(const std::string& content);
    static void ShowPhotoCameraAuthorizationStatic(std::int32_t ptype);
    static std::int64_t GetServerTimeByServerTimeZoneStatic();
    static void GameShowDelayNotify(const std::string& jsonStr);
    static void GameClearLocalNotify(const std::string& notifyId);
    static JavaString GetGlobelIntent();
    static void CheckSensitiveWordByUrlStatic(const std::string& value);

    void CheckSensitiveWordCallback(const std::string& data);
    void ShowPhotoCameraAuthorizationCallback(const std::string& data);

    WordCallback CheckSensitiveWordCallBack;
    AuthorizationCallback ShowPhotoCameraAuthorizationCallback_;

    static inline platform::Ref<SDKToolManager> instance_;
};

}  // namespace sdk
