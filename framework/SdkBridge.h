#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace framework {

// The calls of the layers below the SDK bridge (the framework, resources, the UI) up into it, kept in this
// one place. The SDK layer installs its answers at start-up (sdk/SdkBridgeCalls.cpp); until then every call
// answers as a build without the native SDK would: nothing shown, nothing open, no paths.
class SdkBridge {
public:
    virtual ~SdkBridge() = default;

    // The installed bridge, or the one without an SDK.
    static SdkBridge& Get();
    // Replaces the installed bridge; answers true, so that the installation can initialise a constant.
    static bool Install(std::unique_ptr<SdkBridge> bridge);

    // Whether the native side is a debug build; false while there is no device-tools manager.
    virtual bool IsDebugVer() { return false; }
    virtual int GetDaysByFirstLaunch() { return 0; }
    // The video-advert switch of the SDK manager, read from its cache.
    virtual bool IsVideoFunctionOpen() { return false; }
    // Whether player data goes to the data server.
    virtual bool IsUseServer() { return false; }
    // Forgets the permission requests a finished game defined.
    virtual void ResetPermissions() {}

    // The bridge's start-up; safe to call again.
    virtual void InitSDK() {}
    // The one callback the native SDK's start-game request reaches, replacing any earlier one.
    virtual void AddStartGameAction(std::function<void(const std::string& gameName)>) {}
    // The collection's home page; a game of the collection by engine kind and name.
    virtual void GoUnionGameHomeStatic() {}
    virtual void ShowUnionGameStatic(int, const std::string&) {}
    // Whether the collection's home page runs on this engine.
    virtual bool IsGameHomeEngine() { return false; }
    // Hides the banner advert when the ads manager exists.
    virtual void HideBanner() {}
    // The label the ads manager reports adverts under, when it exists.
    virtual void SetAdsGameName(const std::string&) {}
    // The local folder of a game's store asset pack; none or empty while it is not delivered.
    virtual std::optional<std::string> GetGoogleAssetPath(const std::string&) { return std::nullopt; }
    virtual void DownloadGoogleAsset(const std::string&) {}
    // A home-screen entry for the permission requests: the count of entries and the seconds since start.
    virtual void RequestPermissionOnHomeUI(int, float) {}
    virtual void ShowUpdateDalogStatic() {}

    // The native sound pool: the effects to load ahead ("," separated), one effect played (its sound id, 0
    // when none plays), stopped, the effects' volume, and the pool released.
    virtual void PreloadEffect(const std::string&) {}
    virtual std::int32_t PlayEffect(const std::string&, bool, float, float, float) { return 0; }
    virtual void StopEffect(std::int32_t) {}
    virtual void SetEffectsVolume(float) {}
    virtual void EndEffects() {}

    // The device's language: its locale's code, and whether its system language is Chinese (1).
    virtual std::int32_t GetLocaleLanguageCode() { return 0; }
    virtual std::int32_t GetSystemLanguage() { return 0; }

    // The analytics manager's window reports, when it exists.
    virtual void ReportOpenUI(const std::string&, const std::string&, const std::string&,
                              const std::string&) {}
    virtual void ReportCloseUI(const std::string&, std::int32_t, const std::string&) {}
};

}  // namespace framework
