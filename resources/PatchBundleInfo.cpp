/*
 * Looks a package up in the manifest and turns its entry into the address of its file.
 */
#include "resources/PatchBundleInfo.h"

#include "framework/CLog.h"

namespace resources {

BundleAssetInfo PatchBundleInfo(const PatchManifest* manifest, const std::string& base,
                                const std::string& name) {
    PatchElement element;
    // A null manifest takes the same way out as an unknown name: a warning and an empty path.
    if (manifest && manifest->TryGetValue(name, element))
        return BundleAssetInfo(name, base + element.ObfuscatorName, "", element.Version, manifest->IsEncrypAB,
                               element.ObfuscatorName);
    framework::CLog::Warning("Not found element in patch manifest : " + name);
    return BundleAssetInfo(name, "");
}

}  // namespace resources
