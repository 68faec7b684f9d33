#pragma once

#include "resources/AssetPackageLoadAssetOperationFull.h"

namespace AssetPackages {

// Loads the manifest object out of the game's manifest package and installs it in the manager once loaded.
class AssetPackageLoadManifestOperation : public AssetPackageLoadAssetOperationFull {
public:
    using AssetPackageLoadAssetOperationFull::AssetPackageLoadAssetOperationFull;

    bool Update() override;
};

}  // namespace AssetPackages
