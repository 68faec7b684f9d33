#pragma once

#include <optional>
#include <string>

#include "platform/Application.h"

namespace AssetPackages {

// Fixed values of the asset packages: the unload delay and the platform folder names.
class AssetPackageUtility {
public:
    // Seconds of game time a package stays open after its last reference is released.
    static constexpr int AssetUnloadinterval = 60;

    static std::optional<std::string> GetPlatformName() {
        return PlatformFolderName(platform::Application::platform());
    }
    // "OSX", "Windows", "iOS", "Android", "WebGL"; none for the other platforms.
    static std::optional<std::string> PlatformFolderName(platform::RuntimePlatform runtime);
};

}  // namespace AssetPackages
