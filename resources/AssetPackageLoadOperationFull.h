#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetPackageCreateRequest.h"
#include "resources/AssetPackageLoadOperation.h"

namespace AssetPackages {

// Opens a whole package (and its dependencies): done once the package is available, or on its error.
class AssetPackageLoadOperationFull : public AssetPackageLoadPackageOperation {
public:
    // Takes the package's file request as it stands now (none when the package is already open).
    explicit AssetPackageLoadOperationFull(std::string packageName);

    bool Update() override;
    bool IsDone() const override;
    float Progress() const override;
    std::shared_ptr<LoadedAssetPackage> GetAssetPackage() const override { return m_Package; }

private:
    std::string m_AssetPackageName;
    std::shared_ptr<platform::AssetPackageCreateRequest> m_PackageRequest;
    std::shared_ptr<LoadedAssetPackage> m_Package;
};

}  // namespace AssetPackages
