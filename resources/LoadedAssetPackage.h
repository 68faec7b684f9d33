#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetPackage.h"

namespace AssetPackages {

// One package the asset package manager has opened, with its reference count and unload countdown.
class LoadedAssetPackage {
public:
    // The countdown's value while it is not counting.
    static constexpr float kNotCounting = 2147483648.0f;

    LoadedAssetPackage(std::shared_ptr<platform::AssetPackage> package, std::string name)
        : m_AssetPackage(std::move(package)), m_assetPackageName(std::move(name)) {}

    std::shared_ptr<platform::AssetPackage> m_AssetPackage;
    int m_ReferencedCount = 1;
    std::string m_assetPackageName;
    float m_retrieveStartTime = kNotCounting;  // seconds of game time left before it closes
};

}  // namespace AssetPackages
