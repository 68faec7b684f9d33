#pragma once

#include <string>
#include <utility>

#include "resources/IBundleServices.h"

namespace bench_support {

// Every package is a file of its own name in one folder, present and sound.
class FolderServices : public resources::IBundleServices {
public:
    explicit FolderServices(std::string folder) : folder_(std::move(folder)) {}
    bool CheckContentIntegrity(const std::string&) const override { return true; }
    resources::BundleAssetInfo GetAssetPackageInfo(const std::string& name) const override {
        return resources::BundleAssetInfo(name, folder_ + "/" + name);
    }
    bool CheckHaveLocalAsset(const std::string&) const override { return true; }

private:
    std::string folder_;
};

}  // namespace bench_support
