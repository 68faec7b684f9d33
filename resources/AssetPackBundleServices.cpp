/*
 * Answers bundle queries from a manifest parsed once at construction, joining the base path with
 * the listed file; the two checks accept every name.
 */
#include "resources/AssetPackBundleServices.h"

#include "resources/PatchBundleInfo.h"

namespace resources {

AssetPackBundleServices::AssetPackBundleServices(const std::optional<std::string>& text,
                                                 const std::string& basePath)
    : m_Manifest(text), m_BasePath(basePath + "/") {}

bool AssetPackBundleServices::CheckContentIntegrity(const std::string&) const {
    return true;
}

BundleAssetInfo AssetPackBundleServices::GetAssetPackageInfo(const std::string& bundleName) const {
    return PatchBundleInfo(&m_Manifest, m_BasePath, bundleName);
}

bool AssetPackBundleServices::CheckHaveLocalAsset(const std::string&) const {
    return true;
}

}  // namespace resources
