#pragma once

#include <string>

#include "framework/GPAssetPackType.h"

namespace resources {

using GPAssetPackType = framework::GPAssetPackType;

// The call this subsystem makes into the boot sequence, kept in one place so the version module does not
// reach into the framework's host.
class NeighbourCalls {
public:
    // The delivery of the game's asset pack (GameFrameEntry.GetAssetPackType): Disable while the asset-pack
    // table is not loaded or does not name the game.
    static GPAssetPackType GetAssetPackType(const std::string& gameName);
};

}  // namespace resources
