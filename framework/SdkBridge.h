#pragma once

#include <functional>
#include <optional>
#include <string>

namespace framework {

// The framework's calls into the SDK bridge above it, kept in this one place.
class SdkBridge {
public:
    // Whether the native side is a debug build; false while there is no device-tools manager.
    static bool IsDebugVer();
    static int GetDaysByFirstLaunch();
    // The video-advert switch of the SDK manager, read from its cache.
    static bool IsVideoFunctionOpen();
    // Whether player data goes to the data server.
    static bool IsUseServer();
    // Forgets the permission requests a finished game defined.
    static void ResetPermissions();
    // A short native on-screen message.
    static void ShowToast(const std::string& message);

    // The bridge's start-up; safe to call again.
    static void InitSDK();
    // The one callback the native SDK's start-game request reaches, replacing any earlier one.
    static void AddStartGameAction(std::function<void(const std::string& gameName)> callback);
    // The collection's home page; a game of the collection by engine kind and name.
    static void GoUnionGameHomeStatic();
    static void ShowUnionGameStatic(int gameType, const std::string& gameName);
    // Whether the collection's home page runs on this engine.
    static bool IsGameHomeEngine();
    // Hides the banner advert when the ads manager exists.
    static void HideBanner();
    // The label the ads manager reports adverts under, when it exists.
    static void SetAdsGameName(const std::string& name);
    // The local folder of a game's store asset pack; none or empty while it is not delivered.
    static std::optional<std::string> GetGoogleAssetPath(const std::string& gameName);
    static void DownloadGoogleAsset(const std::string& gameName);
    // A home-screen entry for the permission requests: the count of entries and the seconds since start.
    static void RequestPermissionOnHomeUI(int openHomeUITimes, float gameTimes);
    static void ShowUpdateDalogStatic();
};

}  // namespace framework
