#include "resources/NeighbourCalls.h"

#include "framework/AppSetting.h"
#include "framework/GameFrameEntry.h"
#include "framework/SdkBridge.h"

namespace resources {

// The release flag's own half; the SDK bridge's debug answer joins it with the global data.
bool NeighbourCalls::IsReleaseVersion() {
    return framework::AppSetting::IsVersionPackage;
}

GPAssetPackType NeighbourCalls::GetAssetPackType(const std::string& gameName) {
    return framework::GameFrameEntry::GetAssetPackType(gameName);
}

std::optional<std::string> NeighbourCalls::GetGoogleAssetPath(const std::string& gameName) {
    return framework::SdkBridge::GetGoogleAssetPath(gameName);
}

}  // namespace resources
