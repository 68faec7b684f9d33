#include "resources/NeighbourCalls.h"

namespace resources {

// The asset-pack table "GADConfig" arrives with the boot sequence; without it every game ships in the
// streaming folder.
GPAssetPackType NeighbourCalls::GetAssetPackType(const std::string&) {
    return GPAssetPackType::Disable;
}

}  // namespace resources
