#pragma once

#include <string>

namespace resources {

// How a game's asset pack is delivered by the store: with the application (none), or as a pack installed
// with it, soon after it, or on demand.
enum class GPAssetPackType { Disable = 0, InstallTime = 1, FastFollow = 2, Ondemand = 3 };

// The call this subsystem makes into the boot sequence, kept in this one place until the boot's asset-pack
// table is there to answer it.
class NeighbourCalls {
public:
    // The delivery of the game's asset pack (GameFrameEntry.GetAssetPackType): Disable while the asset-pack
    // table is not loaded or does not name the game.
    static GPAssetPackType GetAssetPackType(const std::string& gameName);
};

}  // namespace resources
