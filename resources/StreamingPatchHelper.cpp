/*
 * Answers questions about packages from one manifest, which has to be read first; until then no
 * package counts as local.
 */
#include "resources/StreamingPatchHelper.h"

#include "framework/AppSetting.h"
#include "resources/PatchBundleInfo.h"

namespace resources {

void StreamingPatchHelper::ReadStreamingPatchManifest(const std::optional<std::string>& text) {
    // Dropping the old list first matters when the constructor throws: otherwise the previous
    // manifest would go on answering.
    m_Manifest.reset();
    m_Manifest = std::make_unique<PatchManifest>(text);
}

bool StreamingPatchHelper::CheckContentIntegrity(const std::string&) const {
    return true;
}

BundleAssetInfo StreamingPatchHelper::GetAssetPackageInfo(const std::string& bundleName) const {
    return PatchBundleInfo(m_Manifest.get(), framework::AppSetting::ABStreamingAssetsPath(), bundleName);
}

bool StreamingPatchHelper::CheckHaveLocalAsset(const std::string& bundleName) const {
    return m_Manifest && m_Manifest->ContainsByBundleName(bundleName);
}

}  // namespace resources
