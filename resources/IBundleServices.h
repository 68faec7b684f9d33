#pragma once

#include <string>

#include "resources/BundleAssetInfo.h"

namespace resources {

// Where a game's packages lie: the version module installs one service, built on the game's file list, in
// ResourcesModule::bundleServices; the asset package manager and the resources module ask it.
class IBundleServices {
public:
    virtual ~IBundleServices() = default;
    virtual bool CheckContentIntegrity(const std::string& bundleName) const = 0;
    // Never none: a package the service does not know answers an empty local path.
    virtual BundleAssetInfo GetAssetPackageInfo(const std::string& bundleName) const = 0;
    virtual bool CheckHaveLocalAsset(const std::string& bundleName) const = 0;
};

}  // namespace resources
