#pragma once

#include <optional>
#include <string>

#include "resources/IBundleServices.h"
#include "resources/PatchManifest.h"

namespace resources {

// The bundle service of packages delivered in a platform asset pack: a package's file is the pack's folder,
// "/", and its file name from the list.
class AssetPackBundleServices : public IBundleServices {
public:
    // Raises PatchManifestError for a list it cannot read.
    AssetPackBundleServices(const std::optional<std::string>& text, const std::string& basePath);

    const std::string& BasePath() const { return m_BasePath; }

    bool CheckContentIntegrity(const std::string& bundleName) const override;
    BundleAssetInfo GetAssetPackageInfo(const std::string& bundleName) const override;
    bool CheckHaveLocalAsset(const std::string& bundleName) const override;

private:
    PatchManifest m_Manifest;
    std::string m_BasePath;
};

}  // namespace resources
