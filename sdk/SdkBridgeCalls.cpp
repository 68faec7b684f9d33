// The SDK layer's answers to the calls the layers below it make through framework::SdkBridge.
#include "framework/SdkBridge.h"
#include "sdk/AdsManager.h"
#include "sdk/AppInfoManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/PermissionMgr.h"
#include "sdk/ReportManager.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "sdk/VexoSDKManager.h"

namespace sdk {
namespace {

// Translates each bridge call into a call on an SDK-layer class and keeps no state of its own, so
// lower layers need only the interface. The managers are reached in three ways: through static
// methods, through VexoSDKManager::Instance() used as an object, and through Instance() pointers
// tested for null, because those components may not exist yet. In that last case the call has no
// effect, or answers false for IsDebugVer.
class SdkBridgeCalls final : public framework::SdkBridge {
public:
    bool IsDebugVer() override {
        // Reads the flag stored by Awake and does not ask the native side again; before Awake
        // there is no instance and the answer is false.
        const auto* tools = SDKToolManager::Instance();
        return tools && tools->IsDebugVer;
    }
    int GetDaysByFirstLaunch() override { return SDKToolManager::GetDaysByFirstLaunch(); }
    bool IsVideoFunctionOpen() override {
        return framework::SDKExtension::IsOpen(SDKOpenFunction::AdsVideo, false);
    }
    bool IsUseServer() override { return AppUserManager::IsUseServer(); }
    void ResetPermissions() override { PermissionMgr::ResetPermissions(); }

    void InitSDK() override { VexoSDKManager::InitSDK(); }
    void AddStartGameAction(std::function<void(const std::string& gameName)> callback) override {
        VexoSDKManager::Instance().AdddStartGameAction(std::move(callback));
    }
    void GoUnionGameHomeStatic() override { SDKToolManager::GoUnionGameHomeStatic(); }
    void ShowUnionGameStatic(int gameType, const std::string& gameName) override {
        SDKToolManager::ShowUnionGameStatic(gameType, gameName);
    }
    bool IsGameHomeEngine() override { return SDKToolManager::IsGameHomeEngine(); }
    void HideBanner() override {
        if (auto* ads = AdsManager::Instance()) ads->HideBanner();
    }
    void SetAdsGameName(const std::string& name) override {
        // Writes the member directly; a name that comes while no manager exists is not kept for
        // later.
        if (auto* ads = AdsManager::Instance()) ads->GameName = name;
    }
    std::optional<std::string> GetGoogleAssetPath(const std::string& gameName) override {
        // The JavaString turns into the interface's optional string on return.
        return SDKToolManager::GetGoogleAssetPath(gameName);
    }
    void DownloadGoogleAsset(const std::string& gameName) override {
        SDKToolManager::DownloadGoogleAsset(gameName);
    }
    void RequestPermissionOnHomeUI(int openHomeUITimes, float gameTimes) override {
        PermissionMgr::RequestPermissionOnHomeUI(openHomeUITimes, gameTimes);
    }
    void ShowUpdateDalogStatic() override { AppUserManager::ShowUpdateDalogStatic(); }

    void PreloadEffect(const std::string& paths) override { SDKToolManager::PreloadEffect(paths); }
    std::int32_t PlayEffect(const std::string& path, bool isLoop, float pitch, float pan,
                            float gain) override {
        return SDKToolManager::PlayEffect(path, isLoop, pitch, pan, gain);
    }
    void StopEffect(std::int32_t soundId) override { SDKToolManager::StopEffect(soundId); }
    void SetEffectsVolume(float volume) override { SDKToolManager::SetEffectsVolume(volume); }
    void EndEffects() override { SDKToolManager::End(); }

    std::int32_t GetLocaleLanguageCode() override { return AppInfoManager::GetLocaleLanguageCode(); }
    std::int32_t GetSystemLanguage() override { return AppInfoManager::GetSystemLanguage(); }

    void ReportOpenUI(const std::string& uiName, const std::string& uiMode, const std::string& lastUIName,
                      const std::string& lastUIMode) override {
        // Without a report manager the event is dropped, not queued; ReportCloseUI does the same.
        if (auto* report = ReportManager::Instance())
            report->NewReportOpenUI(uiName, uiMode, lastUIName, lastUIMode);
    }
    void ReportCloseUI(const std::string& uiName, std::int32_t durationMs,
                       const std::string& uiMode) override {
        if (auto* report = ReportManager::Instance()) report->NewReportCloseUI(uiName, durationMs, uiMode);
    }
};

// The initialiser does the work: it installs the bridge during static initialisation, with no call
// from elsewhere, and the unique_ptr hands over ownership. Static initialisers in other source
// files may run earlier, so they cannot count on the bridge being there.
[[maybe_unused]] const bool kInstalled = framework::SdkBridge::Install(std::make_unique<SdkBridgeCalls>());

}  // namespace
}  // namespace sdk
