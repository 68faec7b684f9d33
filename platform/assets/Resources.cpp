/*
 * Keeps one mounted archive in a function-local static and forwards loads to it; while nothing is
 * mounted, loads answer none.
 */
#include "platform/assets/Resources.h"

#include "platform/Log.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/LoadedAssets.h"

namespace platform {

std::shared_ptr<AssetPackage>& Resources::Archive() {
    static std::shared_ptr<AssetPackage> archive;
    return archive;
}

bool Resources::Mount(const std::string& folder) {
    // The old archive goes before the new one is tried, so a failed mount leaves nothing mounted.
    Unmount();
    std::string error;
    Archive() = AssetPackage::Open(folder + "/" + kArchiveFileName, 0, error);
    if (!Archive()) Log::Error(error);
    return mounted();
}

void Resources::Unmount() {
    if (Archive()) Archive()->Unload(false);
    Archive().reset();
}

bool Resources::mounted() {
    return Archive() != nullptr;
}

AssetRef<Asset> Resources::Load(std::string_view path, AssetType type) {
    return Archive() ? Archive()->LoadAsset(path, type) : nullptr;
}

int Resources::UnloadUnusedAssets() {
    return LoadedAssets::ReleaseUnused();
}

}  // namespace platform
