#pragma once

#include <memory>
#include <optional>
#include <string>

#include "resources/IBundleServices.h"
#include "resources/PatchManifest.h"

namespace resources {

// The bundle service of packages shipped in the application's streaming folder: a package's file is
// AppSetting::ABStreamingAssetsPath() followed by its file name from the list.
class StreamingPatchHelper : public IBundleServices {
public:
    // Raises PatchManifestError for a list it cannot read; the service then has no manifest.
    void ReadStreamingPatchManifest(const std::optional<std::string>& text);
    const PatchManifest* Manifest() const { return m_Manifest.get(); }

    bool CheckContentIntegrity(const std::string& bundleName) const override;
    BundleAssetInfo GetAssetPackageInfo(const std::string& bundleName) const override;
    bool CheckHaveLocalAsset(const std::string& bundleName) const override;

private:
    std::unique_ptr<PatchManifest> m_Manifest;
};

}  // namespace resources
