#include "resources/NeighbourCalls.h"

#include "framework/GameFrameEntry.h"

namespace resources {

GPAssetPackType NeighbourCalls::GetAssetPackType(const std::string& gameName) {
    return framework::GameFrameEntry::GetAssetPackType(gameName);
}

}  // namespace resources
