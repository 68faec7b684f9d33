#include "resources/AssetPackageLoadOperationFull.h"

#include "resources/AssetPackageManager.h"

namespace AssetPackages {

AssetPackageLoadOperationFull::AssetPackageLoadOperationFull(std::string packageName)
    : m_AssetPackageName(std::move(packageName)),
      m_PackageRequest(AssetPackageManager::GetAssetPackageRequest(m_AssetPackageName)) {}

bool AssetPackageLoadOperationFull::Update() {
    m_Package = AssetPackageManager::GetLoadedAssetPackage(m_AssetPackageName, m_DownloadingError);
    return !m_Package;
}

// An error ends the wait whether or not the package's file was in flight when the operation was made: a
// package that failed before, or whose dependency failed, must not keep its caller waiting.
bool AssetPackageLoadOperationFull::IsDone() const {
    if (m_Package) return true;
    return DoneOnError();
}

float AssetPackageLoadOperationFull::Progress() const {
    if (m_Package) return 1.0f;
    return m_PackageRequest ? m_PackageRequest->progress() : 0.0f;
}

}  // namespace AssetPackages
