#include "resources/NeighbourCalls.h"

#include "framework/AppSetting.h"

namespace resources {

// The release flag's own half; the SDK bridge's debug answer joins it with the global data.
bool NeighbourCalls::IsReleaseVersion() {
    return framework::AppSetting::IsVersionPackage;
}

// The asset-pack table arrives with the boot sequence; without it every game ships in the streaming folder.
GPAssetPackType NeighbourCalls::GetAssetPackType(const std::string&) {
    return GPAssetPackType::Disable;
}

// The device tools of the SDK bridge answer this; until they do, no pack is delivered.
std::optional<std::string> NeighbourCalls::GetGoogleAssetPath(const std::string&) {
    return std::nullopt;
}

}  // namespace resources
