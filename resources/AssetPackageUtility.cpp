/*
 * Maps a runtime platform to the folder name its asset packages use. GetPlatformName passes in the
 * running platform. A platform without a folder gives an empty optional, so callers must check
 * before they build a path from it.
 */
#include "resources/AssetPackageUtility.h"

namespace AssetPackages {

std::optional<std::string> AssetPackageUtility::PlatformFolderName(platform::RuntimePlatform runtime) {
    using platform::RuntimePlatform;
    switch (runtime) {
        case RuntimePlatform::OSXPlayer:
            return "OSX";
        case RuntimePlatform::WindowsPlayer:
            return "Windows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WebGLPlayer:
            return "WebGL";
        default:
            return std::nullopt;
    }
}

}  // namespace AssetPackages
