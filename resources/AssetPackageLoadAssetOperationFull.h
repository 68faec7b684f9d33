#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetRequest.h"
#include "resources/AssetPackageLoadOperation.h"

namespace AssetPackages {

// Loads one asset of a kind out of a package: waits for the package (and its dependencies) to open, then
// asks the package for the asset. Done when the asset request is, or at once on the package's error.
class AssetPackageLoadAssetOperationFull : public AssetPackageLoadAssetOperation {
public:
    AssetPackageLoadAssetOperationFull(std::string packageName, std::string assetName,
                                       platform::AssetType type);

    bool Update() override;
    bool IsDone() const override;
    float Progress() const override;

protected:
    platform::AssetRef<platform::Asset> LoadedAsset() const override;

    std::string m_AssetPackageName;
    std::string m_AssetName;
    platform::AssetType m_Type;
    std::shared_ptr<platform::AssetRequest> m_Request;
};

}  // namespace AssetPackages
