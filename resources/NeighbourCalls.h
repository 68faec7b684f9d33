#pragma once

#include <optional>
#include <string>

#include "framework/GPAssetPackType.h"

namespace resources {

using GPAssetPackType = framework::GPAssetPackType;

// The calls this subsystem makes into the boot sequence, the global data and the SDK bridge, gathered here
// so that each has one place to follow those parts as they grow.
class NeighbourCalls {
public:
    // Whether this is a release build (GlobalData.IsReleaseVersion).
    static bool IsReleaseVersion();
    // The delivery of the game's asset pack (GameFrameEntry.GetAssetPackType): Disable while the asset-pack
    // table is not loaded or does not name the game.
    static GPAssetPackType GetAssetPackType(const std::string& gameName);
    // The local folder of the game's platform asset pack (SDKToolManager.GetGoogleAssetPath); none while
    // the SDK is switched off or the pack is not delivered.
    static std::optional<std::string> GetGoogleAssetPath(const std::string& gameName);
};

}  // namespace resources
