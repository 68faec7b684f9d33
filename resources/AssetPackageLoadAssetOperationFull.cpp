/*
 * Loads an asset in two stages: Update is polled until the package is available, then starts one
 * asynchronous request that answers for completion, progress and result.
 */
#include "resources/AssetPackageLoadAssetOperationFull.h"

#include "resources/AssetPackageManager.h"

namespace AssetPackages {

AssetPackageLoadAssetOperationFull::AssetPackageLoadAssetOperationFull(std::string packageName,
                                                                       std::string assetName,
                                                                       platform::AssetType type)
    : m_AssetPackageName(std::move(packageName)), m_AssetName(std::move(assetName)), m_Type(type) {}

// True asks for another call; false means the request has been started.
bool AssetPackageLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    const auto package = AssetPackageManager::GetLoadedAssetPackage(m_AssetPackageName, m_DownloadingError);
    // Either still loading or failed; a failure is left in m_DownloadingError.
    if (!package) return true;
    m_Request = package->m_AssetPackage->LoadAssetAsync(m_AssetName, m_Type);
    return false;
}

bool AssetPackageLoadAssetOperationFull::IsDone() const {
    if (m_Request) return m_Request->isDone();
    // Without a request only an error can finish the operation.
    return DoneOnError();
}

float AssetPackageLoadAssetOperationFull::Progress() const {
    return m_Request ? m_Request->progress() : 0.0f;
}

platform::AssetRef<platform::Asset> AssetPackageLoadAssetOperationFull::LoadedAsset() const {
    // Null means not finished as well as never started, so ask IsDone first.
    if (!m_Request || !m_Request->isDone()) return nullptr;
    return m_Request->asset();
}

}  // namespace AssetPackages
