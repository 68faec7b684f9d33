#include "framework/SdkBridge.h"

#include "sdk/AppUserManager.h"
#include "sdk/PermissionMgr.h"
#include "sdk/SDKExtension.h"
#include "sdk/SDKToolManager.h"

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

}  // namespace framework
