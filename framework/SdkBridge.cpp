#include "framework/SdkBridge.h"

#include "sdk/AdsManager.h"
#include "sdk/AppUserManager.h"
#include "sdk/PermissionMgr.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"
#include "sdk/VexoSDKManager.h"

namespace framework {

bool SdkBridge::IsDebugVer() {
    const auto* tools = sdk::SDKToolManager::Instance();
    return tools && tools->IsDebugVer;
}

int SdkBridge::GetDaysByFirstLaunch() {
    return sdk::SDKToolManager::GetDaysByFirstLaunch();
}

bool SdkBridge::IsVideoFunctionOpen() {
    return SDKExtension::IsOpen(sdk::SDKOpenFunction::AdsVideo, false);
}

bool SdkBridge::IsUseServer() {
    return sdk::AppUserManager::IsUseServer();
}

void SdkBridge::ResetPermissions() {
    sdk::PermissionMgr::ResetPermissions();
}

void SdkBridge::ShowToast(const std::string& message) {
    sdk::SDKToolManager::ShowToast(message);
}

void SdkBridge::InitSDK() {
    sdk::VexoSDKManager::InitSDK();
}

void SdkBridge::AddStartGameAction(std::function<void(const std::string& gameName)> callback) {
    sdk::VexoSDKManager::Instance().AdddStartGameAction(std::move(callback));
}

void SdkBridge::GoUnionGameHomeStatic() {
    sdk::SDKToolManager::GoUnionGameHomeStatic();
}

void SdkBridge::ShowUnionGameStatic(int gameType, const std::string& gameName) {
    sdk::SDKToolManager::ShowUnionGameStatic(gameType, gameName);
}

bool SdkBridge::IsGameHomeEngine() {
    return sdk::SDKToolManager::IsGameHomeEngine();
}

void SdkBridge::HideBanner() {
    if (auto* ads = sdk::AdsManager::Instance()) ads->HideBanner();
}

void SdkBridge::SetAdsGameName(const std::string& name) {
    if (auto* ads = sdk::AdsManager::Instance()) ads->GameName = name;
}

std::optional<std::string> SdkBridge::GetGoogleAssetPath(const std::string& gameName) {
    return sdk::SDKToolManager::GetGoogleAssetPath(gameName);
}

void SdkBridge::DownloadGoogleAsset(const std::string& gameName) {
    sdk::SDKToolManager::DownloadGoogleAsset(gameName);
}

void SdkBridge::RequestPermissionOnHomeUI(int openHomeUITimes, float gameTimes) {
    sdk::PermissionMgr::RequestPermissionOnHomeUI(openHomeUITimes, gameTimes);
}

void SdkBridge::ShowUpdateDalogStatic() {
    sdk::AppUserManager::ShowUpdateDalogStatic();
}

}  // namespace framework
