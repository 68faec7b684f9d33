#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// The manifest of a game's asset packages: the packages each package depends on, and the packages that carry
// a variant. It is the one asset of the manifest package, which is named after the game.
class AssetPackageManifest : public Asset {
public:
    static constexpr AssetType kType = AssetType::Manifest;
    // The asset name of the manifest inside its package.
    static constexpr const char* kAssetName = "AssetPackageManifest";

    AssetPackageManifest(std::string name, std::map<std::string, std::vector<std::string>> dependencies,
                         std::vector<std::string> variants);

    // Reads {"packages": {"a.engine3d": ["b.engine3d"], ...}, "variants": ["c.hd", ...]}; null with the
    // reason in error otherwise.
    static std::shared_ptr<AssetPackageManifest> Parse(std::string name, std::string_view json,
                                                       std::string& error);
    std::string ToJson() const;

    // Every package the named package needs, directly or through other packages, each once, in the order a
    // depth-first walk of the listed dependencies meets them. Empty for a package the manifest does not know.
    std::vector<std::string> GetAllDependencies(std::string_view package) const;
    std::vector<std::string> GetDirectDependencies(std::string_view package) const;
    std::vector<std::string> GetAllAssetBundles() const;
    const std::vector<std::string>& GetAllAssetBundlesWithVariant() const { return variants_; }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
    std::vector<std::string> variants_;
};

}  // namespace platform
