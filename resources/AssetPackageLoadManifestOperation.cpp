/*
 * Steps the inherited asset load until its request is done, then installs the manifest in the
 * manager and leaves the stepping list.
 */
#include "resources/AssetPackageLoadManifestOperation.h"

#include "platform/assets/AssetPackageManifest.h"
#include "resources/AssetPackageManager.h"

namespace AssetPackages {

bool AssetPackageLoadManifestOperation::Update() {
    AssetPackageLoadAssetOperationFull::Update();
    if (!m_Request || !m_Request->isDone()) return true;
    AssetPackageManager::SetAssetPackageManifestObject(GetAsset<platform::AssetPackageManifest>());
    return false;
}

}  // namespace AssetPackages
